"""The templates that the cut scenes make at run time: ability boards, skill boards, skill effects, and the animations
of the score board and the result music."""

FOLDER = 'assets/Scene/CutScene'


def parameter_board(side):
    users = side == 'Player'
    anchor, pos, ink = ('bottom-left', '40 190', 'action') if users else ('bottom-right', '-40 190', 'danger')
    rows = ''.join(
        f'''
    <node id="Row{i}" name="Row{i}" height="28">
      <text id="Type{i}" style="small one-line" anchor="fill-left" width="150"/>
      <text id="Value{i}" style="label one-line right" anchor="fill-right" width="80" color="gold"/>
    </node>''' for i in range(3))
    # The board is as tall as the rows that the duel fills: its column leaves out a hidden row, so a board of two
    # abilities keeps no empty band where the third would stand. The edge, the icon and the line stand outside it.
    return f'''<node name="ParameterBoard{side}" anchor="fill">
  <panel id="Board" name="Board" style="glass" anchor="{anchor}" pos="{pos}" size="260 0" active="false">
    <ColumnLayout padding="8 14 8 14" gap="2"/>
    <ShowingParameter ePlayerName="#Name" eParamType="#Type0 #Type1 #Type2" eParam="#Value0 #Value1 #Value2"
        ePanelBase="#Row0 #Row1 #Row2" mLine="#Line" eSpecialityObj="#Speciality"/>
    <box name="Edge" anchor="fill-left" width="5" color="{ink}" radius="2" floating="true"/>
    <image id="Speciality" name="Speciality" anchor="top-left" pos="12 -10" size="28 28" keep-aspect="true"
           floating="true"/>
    <row name="Head" height="34" padding="0 0 2 32" gap="0">
      <text id="Name" name="Name" style="label one-line" flex="1" font-size="20"/>
    </row>{rows}
    <box id="Line" name="Line" anchor="center" pos="{'110' if users else '-110'} 0" pivot="0 0.5" size="10 3" color="{ink}/0.85"
         floating="true">
      <ParamLineRenderer eShowingParam="#Board"/>
    </box>
  </panel>
</node>
'''


def skill_board(side, sub):
    users = side == 'Player'
    state = 'ShowingPlayerSkill' if users else 'ShowingOpponentSkill'
    anchor = 'top-left' if users else 'top-right'
    x = 24 if users else -24
    y = -210 - (58 if sub else 0)
    ink = 'action' if users else 'danger'
    return f'''<node name="{state}{"Sub" if sub else ""}" anchor="{anchor}" pos="{x} {y}" size="360 52"
      animator="Scene/CutScene/SkillBoard state={state}">
  <panel id="Board" name="Board" style="popup" anchor="fill">
    <ShowingParameterKai paramType="#Board/Skill" eEmblem="#Board/Emblem" speed="14" timer="5"/>
    <box name="Edge" anchor="fill-left" width="6" color="{ink}" radius="3"/>
    <raw-image id="Emblem" name="Emblem" anchor="left" pos="14 0" size="36 36" keep-aspect="true"/>
    <text id="Skill" name="Skill" style="label one-line" anchor="fill" margin="0 14 0 60" font-size="22" color="gold"/>
  </panel>
</node>
'''


SKILL_BOARD_ANIM = '''<animator params="state" default="$state">
  <state name="$state" seconds="0.5">
    <track node="Board" field="alpha" ease="out-quad" keys="0: 0; 1: 1"/>
    <track node="Board" field="scale" ease="out-back" keys="0: 0.7; 1: 1"/>
  </state>
  <state name="Idle"/>
</animator>
'''

SCORE_BOARD_ANIM = '''<animator default="In">
  <state name="In" seconds="0.6">
    <track node="Board" field="alpha" ease="out-quad" keys="0: 0; 1: 1"/>
    <track node="Board" field="scale" ease="out-back" keys="0: 0.6; 1: 1"/>
    <event at="1" call="OnAnimationFinish"/>
  </state>
  <state name="PlayerScoreUp" seconds="0.7">
    <track node="Board/Home/Score" field="alpha" keys="0: 1; 0.2: 0"/>
    <track node="Board/Home/ScoreOut" field="alpha" keys="0: 1; 1: 0"/>
    <track node="Board/Home/ScoreOut" field="offset" ease="in-quad" keys="0: 0 0; 1: 0 44"/>
    <track node="Board/Home/ScoreIn" field="alpha" keys="0: 0; 1: 1"/>
    <track node="Board/Home/ScoreIn" field="offset" ease="out-back" keys="0: 0 -44; 1: 0 0"/>
  </state>
  <state name="OpponentScoreUp" seconds="0.7">
    <track node="Board/Away/Score" field="alpha" keys="0: 1; 0.2: 0"/>
    <track node="Board/Away/ScoreOut" field="alpha" keys="0: 1; 1: 0"/>
    <track node="Board/Away/ScoreOut" field="offset" ease="in-quad" keys="0: 0 0; 1: 0 44"/>
    <track node="Board/Away/ScoreIn" field="alpha" keys="0: 0; 1: 1"/>
    <track node="Board/Away/ScoreIn" field="offset" ease="out-back" keys="0: 0 -44; 1: 0 0"/>
  </state>
</animator>
'''

RESULT_MUSIC_ANIM = '''<animator default="Wait">
  <state name="Wait" seconds="1.2">
    <event at="1" call="OnBgm"/>
  </state>
</animator>
'''

# Body effects: 0 and 3 an aura with sparks, 1 an aura, 2 an afterimage. The user's side glows green, the other red.
COLOURS = {'Player': 'action gold text', 'Opposing': 'danger gold text'}


def body_effect(letter, side):
    colours = COLOURS[side]
    glow = ''.join(f'<node name="Hit Glow 0{i}" pos="0 {0.9 + 0.25 * i} 0"><ParticleEmitter rate="18" lifetime="0.4 0.7" '
                   f'speed="0.2 0.6" particle-size="0.5 0.9" spread="180" colors="{colours}" end-scale="1.6"/></node>'
                   for i in range(1, 5))
    sparks = ('<node name="Hit Twinkle" pos="0 1.1 0"><ParticleEmitter rate="40" lifetime="0.3 0.6" speed="1.5 3" '
              f'particle-size="0.06 0.14" spread="180" colors="{colours}"/></node>') if letter in 'AD' else ''
    afterimage = '<AfterimageEmitter e_WaitTime="0.12" e_Alpha="60" e_AfterimageMaterial="Tinted _TintColor=action blend=alpha" eEmitter="."/><AfterimageLightChanger/>' \
        if letter == 'C' else ''
    return f'''<node name="Skill Effect Emitter Body{letter} ({side})">
  <EffectEmitter duration="1.6"/>{afterimage}
  <node name="Hit">{glow}{sparks}</node>
  <node name="Ring" pos="0 0.05 0"><ParticleEmitter rate="12" lifetime="0.5 0.8" speed="0.1 0.3" particle-size="1.4 1.8" spread="0" colors="{colours}" end-scale="1.8"/></node>
</node>
'''


def ball_effect(side):
    colours = COLOURS[side]
    return f'''<node name="Skill Effect Emitter Ball ({side})">
  <EffectEmitter duration="1.6"/>
  <BallEffectController e_BodyEffect="./Body"/>
  <node name="Body"><ParticleEmitter rate="60" lifetime="0.25 0.45" speed="0 0.3" particle-size="0.25 0.45" spread="180" colors="{colours}" trail="true"/></node>
</node>
'''


def files():
    for side in ('Player', 'Opponent'):
        yield f'{FOLDER}/Prefab/ParameterBoard{side}.xml', parameter_board(side)
        for sub in (False, True):
            state = 'ShowingPlayerSkill' if side == 'Player' else 'ShowingOpponentSkill'
            yield f'{FOLDER}/Prefab/{state}{"Sub" if sub else ""}.xml', skill_board(side, sub)
    for side in ('Player', 'Opposing'):
        for letter in 'ABCD':
            yield f'{FOLDER}/Prefab/Skill Effect Emitter Body{letter} ({side}).xml', body_effect(letter, side)
        yield f'{FOLDER}/Prefab/Skill Effect Emitter Ball ({side}).xml', ball_effect(side)
    yield f'{FOLDER}/SkillBoard.anim', SKILL_BOARD_ANIM
    yield f'{FOLDER}/ScoreBoard.anim', SCORE_BOARD_ANIM
    yield f'{FOLDER}/ResultMusic.anim', RESULT_MUSIC_ANIM
