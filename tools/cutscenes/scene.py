"""A cut scene as a timetable: the footballers' runs, the ball's flights and the camera's moves become paths and
pitch-sized trigger boxes, one layer for each actor, so that every wait counts from the moment the cast is placed."""

import math
from xml.sax.saxutils import quoteattr

GOAL_X = 52.45
BALL_Y = 0.11
BALL_LAYER = 'Ball'
BOX = '260 40 160'

# Role: (director's role, layer, start marker field)
ROLES = {
    'I': ('Initiator', '(Cut Scene) Initiator', 'startPosInitiator'),
    'IO': ('InitiatorOpponent', '(Cut Scene) Initiator Opponent', 'startPosInitiatorOpponent'),
    'P': ('LastPasser', '(Cut Scene) Last Passer', 'startPosLastPasser'),
    'PO': ('LastPasserOpponent', '(Cut Scene) Last Passer Opponent', 'startPosLastPasserOpponent'),
    'S': ('Shooter', '(Cut Scene) Shooter', 'startPosShooter'),
    'SO': ('ShooterOpponent', '(Cut Scene) Shooter Opponent', 'startPosShooterOpponent'),
    'K': ('Keeper', 'Goal Keeper', 'startPosKeeper'),
    'A': ('OtherAttackerA', '(Cut Scene) Attacker A', 'startPosAttackerA'),
    'B': ('OtherAttackerB', '(Cut Scene) Attacker B', 'startPosAttackerB'),
    'C': ('OtherAttackerC', '(Cut Scene) Attacker C', 'startPosAttackerC'),
    'D': ('OtherAttackerD', '(Cut Scene) Attacker D', 'startPosAttackerD'),
    'a': ('OtherOpponentA', '(Cut Scene) Defender A', 'startPosDefenderA'),
    'b': ('OtherOpponentB', '(Cut Scene) Defender B', 'startPosDefenderB'),
    'c': ('OtherOpponentC', '(Cut Scene) Defender C', 'startPosDefenderC'),
    'd': ('OtherOpponentD', '(Cut Scene) Defender D', 'startPosDefenderD'),
    '2': ('SecondFreeKicker', '(Cut Scene) Shooter', 'startPosSecondFreeKicker'),
}
ATTACKERS = ('I', 'P', 'S', 'A', 'B', 'C', 'D', '2')
OUTCOMES = ('InitiateFailed', 'AssistFailed', 'KeeperCaughtLastPass', 'ShotFailed', 'ShotSaved', 'Goaled', 'Fouled',
            'Offside')


def attacking(role):
    return role in ATTACKERS


def fmt(value):
    text = f'{value:.3f}'.rstrip('0').rstrip('.')
    return '0' if text in ('-0', '') else text


def point(p):
    return ' '.join(fmt(c) for c in p)


def length(points):
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def attrs(**values):
    out = []
    for key, value in values.items():
        if value is None:
            continue
        if isinstance(value, bool):
            value = 'true' if value else 'false'
        elif isinstance(value, float):
            value = fmt(value)
        out.append(f'{key}={quoteattr(str(value))}')
    return ' '.join(out)


def arc(p0, p1, peak, samples=10):
    """A flight from p0 to p1 whose highest point is `peak` above the straight line."""
    out = []
    for i in range(samples + 1):
        s = i / samples
        x = p0[0] + (p1[0] - p0[0]) * s
        y = p0[1] + (p1[1] - p0[1]) * s + 4 * peak * s * (1 - s)
        z = p0[2] + (p1[2] - p0[2]) * s
        out.append((x, y, z))
    return out


class Group:
    """Trigger boxes that live only for some chances: the conditions are self-removing components."""

    def __init__(self, name, conditions, parent=None, active=True):
        self.name = name
        self.conditions = conditions
        self.parent = parent
        self.active = active
        self.items = []


class Scene:
    def __init__(self, label, shell, script, duration, extras=(), script_attrs=None, result_scene=False,
                 celebration=False, outcome_filters=False):
        self.label = label
        self.shell = shell
        self.script = script
        self.duration = duration
        self.extras = list(extras)
        self.script_attrs = script_attrs or {}
        self.result_scene = result_scene
        self.celebration = celebration
        self.outcome_filters = outcome_filters  # Set-piece scenes whose outcome is the kick's: filter each trigger.
        self.markers = {}
        self.ball_start = None
        self.paths = []
        self.root = Group('Always', [])
        self.groups = [self.root]
        self.skill_boxes = []
        self.cameras = []
        self.extra_nodes = []
        self.switchers = []
        self.small_boxes = {}
        self.camera_from = (0, 30, -60)
        self.camera_at = (0, 0, 0)
        self.hud_extra = ''
        self.counter = 0
        self.bound_ball_target = False

    # Building blocks

    def group(self, name, conditions, parent=None, active=True):
        group = Group(name, conditions, parent, active)
        self.groups.append(group)
        return group

    def path(self, points):
        self.counter += 1
        name = f'{self.label}_Path{self.counter:03d}'
        self.paths.append((name, points))
        return name

    def box_for(self, role):
        """Footballers who share a layer get small boxes at their own markers."""
        if role in self.small_boxes:
            x, z = self.small_boxes[role]
            return {'box': '1.4 6 1.4', 'center': f'{fmt(x)} 0 {fmt(z)}'}
        return {}

    def trigger(self, layer, body, group=None, name=None, box=BOX, center='0 0 0'):
        self.counter += 1
        name = name or f'T{self.counter:03d}'
        (group or self.root).items.append(
            f'<node name="{name}" layer={quoteattr(layer)}><BoxCollider trigger="true" box-size="{box}" '
            f'center="{center}"/>{body}</node>')

    def filters(self, group, outcome):
        if outcome:
            return attrs(levelOfSuccess=outcome)
        return attrs(ignoreLevelOfSuccess=True)

    def move(self, role, t0, t1, points, clip=None, group=None, outcome=None, look=-1, extra='', layer=None):
        """One beat: the actor runs along the points, from t0 to t1 of scene time."""
        seconds = max(t1 - t0, 0.05)
        speed = max(length(points) / seconds, 0.01)
        path = self.path(points)
        clip_attrs = attrs(animationPlay=True, animationID=clip, crossFadeTime=0.2) if clip else ''
        self.trigger(layer or ROLES[role][1],
                     **self.box_for(role), body=
                     f'<MoveTrigger {attrs(waitTime=t0, pathName=path, speed=speed, easeType="Linear")} '
                     f'{attrs(orientToPath=role != BALL_LAYER, m_LookTime=look if look >= 0 else None)} '
                     f'{self.filters(group, outcome)} ignoreShotType="true" {clip_attrs} {extra}/>', group=group)

    def anim(self, role, t, clip, group=None, outcome=None, fade=0.15, extra='', rev_clip=None, layer=None):
        rev = attrs(useReverseAnimation=True, revAnimationID=rev_clip) if rev_clip else ''
        self.trigger(layer or ROLES[role][1],
                     body=f'<AnimationTrigger {attrs(waitTime=t, animationID=clip, crossFadeTime=fade)} '
                     f'{self.filters(group, outcome)} ignoreShotType="true" {rev} {extra}/>', group=group,
                     **self.box_for(role))

    def ball(self, t0, t1, points, group=None, outcome=None, extra=''):
        self.move(BALL_LAYER, t0, t1, points, None, group, outcome, extra=extra, layer=BALL_LAYER)

    def camera(self, t, points, seconds, group=None, outcome=None, look='ball', fov=None, aim=None):
        if t == 0:
            # Until its first aim the camera looks where the play starts.
            self.camera_from = points[0]
            self.camera_at = aim or self.ball_start or (0, 0, 0)
        path = self.path(points)
        speed = max(length(points) / max(seconds, 0.05), 0.01)
        if look == 'bound':
            # Close to the turf the aim follows the ball no lower than a metre, so the view does not tip into the grass.
            self.bound_ball_target = True
        look_attrs = {'ball': 'lookAtBall="true"', 'shooter': 'lookAtShooter="true"',
                      'bound': 'lookAtTarget="true" cameraTargetA="#BallTarget"'}.get(look, '')
        self.trigger(BALL_LAYER,
                     f'<CameraTrigger {attrs(waitTime=t, cameraPathA=path, speed=speed, easeType="Linear")} '
                     f'orientToPath="false" moveToPath="false" {look_attrs} {self.filters(group, outcome)}/>', group)

    def commentary(self, role, t, slot, group=None, outcome=None):
        self.trigger(ROLES[role][1] if role != BALL_LAYER else BALL_LAYER,
                     f'<ShowParameterTrigger {attrs(commentary=True, commentaryWait=t, selectCommentary=slot)} '
                     f'{self.filters(group, outcome)} ignoreShotType="true"/>', group, **self.box_for(role))

    def board(self, role, t, step, offensive, group=None, outcome=None):
        self.trigger(ROLES[role][1],
                     f'<ShowParameterTrigger {attrs(showParameter=True, parameterWait=t, eAttackStep=step)} '
                     f'{attrs(eIsOffensiveTeam=offensive)} {self.filters(group, outcome)} ignoreShotType="true" '
                     f'playerParameterTemplate="Scene/CutScene/Prefab/ParameterBoardPlayer" '
                     f'opponentParameterTemplate="Scene/CutScene/Prefab/ParameterBoardOpponent"/>', group,
                     **self.box_for(role))

    def sound(self, t, se, group=None, outcome=None):
        self.trigger(BALL_LAYER, f'<PlayerTriggerBase {attrs(waitTime=t, playSE=True, se=se)} '
                                 f'{self.filters(group, outcome)} ignoreShotType="true"/>', group)

    def skill_box(self, name, role, t, offensive):
        """The skills that fire at this emit position: their effects, their boards and the success number."""
        self.skill_boxes.append(
            f'<node name="{name}" layer={quoteattr(ROLES[role][1])}><BoxCollider trigger="true" box-size="{BOX}"/>'
            f'<SkillEffect {attrs(waitTime=t, duration=1.6)}/><ShowSkillTrigger {attrs(parameterWait=t)}/></node>')

    def shot_spark(self, t, at, group=None):
        """A burst of sparks where the ball leaves the foot or the head."""
        spark = (f'<node name="Spark" pos="{point(at)}"><ParticleEmitter burst="30" rate="0" looping="false" '
                 'duration="0.5" lifetime="0.15 0.4" speed="2.5 6" particle-size="0.08 0.18" spread="180" '
                 'colors="text gold" end-scale="0.3"/></node>')
        self.trigger(BALL_LAYER, f'<ShotSparkEffectTrigger eActivateObject="./Spark" {attrs(eActivateDelayTime=t)}/>'
                     + spark, group)

    def rate_at(self, at, rate, group=None):
        """Sets the attacking side's counter to a number when the ball reaches a point."""
        self.trigger(BALL_LAYER, f'<UpdateSuccessRateTrigger {attrs(e_SetSuccessRatioNum=rate)}/>', group,
                     box='1.2 1.2 1.2', center=point(at))

    def end(self, t, skipped=None):
        """The scene ends `t` seconds in, or `skipped` seconds in when Skip all led to it."""
        self.trigger(BALL_LAYER, f'<EndTrigger {attrs(waitTime=t, skippedWaitTime=skipped)}/>')

    def face(self, role, at, towards, t=0.0, group=None, outcome=None):
        """Turns a standing footballer: placing him resets his rotation."""
        dx, dz = towards[0] - at[0], towards[1] - at[1]
        d = math.hypot(dx, dz) or 1
        p0 = (at[0], 0, at[1])
        p1 = (at[0] + dx / d * 0.06, 0, at[1] + dz / d * 0.06)
        self.move(role, t, t + 0.1, [p0, p1], None, group, outcome, look=0.05)

    # The file

    def xml(self):
        out = [f'<node name="{self.label}">', f'  <{self.shell}/>']
        out.append('  <node name="Sun" rotation="52 -30 0"><Light intensity="1.1"/></node>')
        director = {
            'theBall': '#Ball', 'startPosBall': '#StartBall', 'sceneCamera': '#CutSceneCamera',
            'blackScreen': '#Curtain', 'commentary': '#Commentary/Line', 'commentaryCache': '#Caches/Commentary',
            'whenItHappend': '#Minute', 'playerTeamName': '#HomeName', 'opposingTeamName': '#AwayName',
            'score': '#Score', 'eTimeGageImage': '#Clock/Fill', 'e_PlayerNamesCache': '#Caches/PlayerNames',
            'e_PlayerParameterTypesCache': '#Caches/PlayerTypes', 'e_PlayerParametersCache': '#Caches/PlayerValues',
            'e_OpposingPlayerNamesCache': '#Caches/OpposingNames',
            'e_OpposingParameterTypesCache': '#Caches/OpposingTypes',
            'e_OpposingParametersCache': '#Caches/OpposingValues',
            'playerTeamEmblem': '#HomeEmblem',
            'opposingTeamEmblem': '#AwayEmblem',
        }
        if not (self.celebration or self.result_scene):
            director.update(e_PlayerSuccessRate='#HomeRate', e_OpponentSuccessRate='#AwayRate')
        for role, at in self.markers.items():
            director[ROLES[role][2]] = f'#Start{role}'
        director.update(self.script_attrs)
        extras = ''.join(
            f'<eOutherPlayerSelection {attrs(playerRole=ROLES[r][0], positionRole=pos, revPositionRole=rev, order=order, revOrder=order, isOffenceTeam=attacking(r))}/>'
            for r, pos, rev, order in self.extras)
        out.append(f'  <node id="Director"><{self.script} {attrs(**director)}>{extras}</{self.script}></node>')
        start = self.ball_start or (0, BALL_Y, 0)
        out.append('  <node id="Ball" pos="0 200 0" layer="Ball"><SphereCollider radius="0.11"/><KinematicBody/>'
                   '<include src="Common/Ball/ball"/></node>')
        if self.bound_ball_target:
            out.append('  <node id="BallTarget"><CameraTarget_ForBoundBall ball="#Ball"/></node>')
        pos, rotation = camera_pose(self.camera_from, self.camera_at)
        # Every framing ends just under the stand's roof, so a taller screen adds its extra height below rather than
        # showing the roof and the sky. A camera that follows the ball then holds it a little above the middle: what a
        # 16:9 screen sees is the top of what a taller one sees, so the ball and the footballers stay in the picture.
        out.append(f'  <node id="CutSceneCamera" pos="{point(pos)}" rotation="{point(rotation)}"><Camera field-of-view="34" '
                   'far-plane="600" framed-top="true" background="ground"/><KinematicBody/>'
                   '<CutSceneCamera cutScene="#Director" ball="#Ball"/></node>')
        out.append(hud(self))
        out.append('  <node name="Starting Positions">')
        out.append(f'    <node id="StartBall" pos="{point(start)}"><StartPosition/></node>')
        for role, at in self.markers.items():
            out.append(f'    <node id="Start{role}" pos="{fmt(at[0])} 0 {fmt(at[1])}"><StartPosition/></node>')
        out.append('  </node>')
        out.append('  <node id="Triggers">')
        out.extend('    ' + item for item in self.root.items)

        def emit(parent, indent):
            for group in self.groups:
                if group is self.root or group.parent is not parent:
                    continue
                active = '' if group.active else ' active="false"'
                out.append(f'{indent}<node name="{group.name}"{active}>{"".join(group.conditions)}')
                out.extend(indent + '  ' + item for item in group.items)
                emit(group, indent + '  ')
                out.append(f'{indent}</node>')

        emit(None, '    ')
        out.extend('    ' + box for box in self.skill_boxes)
        out.append('  </node>')
        out.extend('  ' + node for node in self.switchers)
        out.append('  <node name="Paths">')
        for name, points in self.paths:
            out.append(f'    <node><TweenPath path_name="{name}" points="{", ".join(point(p) for p in points)}"/></node>')
        out.append('  </node>')
        out.extend('  ' + node for node in self.extra_nodes)
        out.append('</node>')
        return '\n'.join(out) + '\n'


def camera_pose(at, target):
    """A camera's position and the Euler angles that point its +z axis at the target."""
    dx, dy, dz = (target[i] - at[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return at, (pitch, yaw, 0)


def survives(outcome):
    return f'<SceneObjectSuicide_bySuccess successToDie="{outcome}" ReverseTheFlag="true" another="true"/>'


def dies(outcome):
    return f'<SceneObjectSuicide_bySuccess successToDie="{outcome}" another="true"/>'


def shot_is(shot):
    return f'<SceneObjectSuicide_byShot shotTypeToLive="{shot}" another="true"/>'


def shot_is_not(shot):
    return f'<SceneObjectSuicide_byShot shotTypeToLive="{shot}" excludeSelectedShotType="true" another="true"/>'


def hud(scene):
    """The match read-outs, the commentary, the controls and the curtain."""
    replay = ('<button id="Replay" name="Replay" style="compact" icon="refresh" text="MSG_MATCH_AFTER_T_REPLAY" '
              'on-click="SceneSkipButton.ReplayButtonPushed"/>') if scene.result_scene else ''
    # The attacking side's counter: its running total of the duels, and a gauge of the same number read as a scale,
    # the defence's end on the left and the attack's on the right, so that the white mark goes towards the side that
    # is ahead (a total above 0 towards "Attack"), even at the faint middle tick, the attack's colour filling up to the
    # mark. The user's side is green and the opponent's red in both corners, so that a glance says whose duel it is.
    rate = lambda side, anchor, pos, attack, defence: (
        f'<panel id="{side}Rate" name="{side}Rate" style="glass" anchor="{anchor}" pos="{pos}" size="212 124" active="false">'
        f'<SuccessRateController eDegreeOfSuccessLabel="#{side}Rate/Caption" eDegreeOfSuccessRate="#{side}Rate/Number"/>'
        f'<text id="Caption" name="Caption" style="caption center" anchor="fill-top" height="26" margin="8 8 0 8"/>'
        f'<text id="Number" name="Number" style="figure center" anchor="fill-top" height="44" margin="30 8 0 8" '
        f'font-size="36" text="0"><DegreesOfSuccess label="." gauge="#{side}Gauge/Fill" mark="#{side}Gauge/Mark"/></text>'
        f'<box id="{side}Gauge" name="Gauge" anchor="fill-bottom" height="10" margin="0 16 34 16" radius="99" '
        f'color="{defence}"><box name="Fill" anchor="fill" radius="99" color="{attack}" fill="right" fill-amount="0.5"/>'
        f'<box name="Even" anchor="center" size="2 10" color="#FFFFFF60"/><box name="Mark" anchor="center" size="4 20" '
        f'radius="2" color="text"/></box>'
        f'<text name="Defence" style="muted one-line" anchor="bottom-left" pos="16 8" size="88 22" font-size="16" '
        f'text="MSG_MATCH_NOW_T_SUCCESS_DEFENCE"/>'
        f'<text name="Attack" style="muted one-line right" anchor="bottom-right" pos="-16 8" size="88 22" '
        f'font-size="16" text="MSG_MATCH_NOW_T_SUCCESS_ATTACK"/></panel>')
    return f'''  <node id="GUICamera"><Camera clear="Nothing" layers="none" depth="5" orthographic="true"/>
    <canvas name="GUI">
      <safe-area name="SafeArea">
        <panel name="Scoreboard" style="glass" anchor="top-left" pos="24 -20" size="430 64"{' active="false"' if scene.result_scene else ''}>
          <raw-image id="HomeEmblem" anchor="left" pos="12 0" size="40 40" keep-aspect="true"/>
          <text id="HomeName" style="label one-line" anchor="left" pos="60 0" size="110 40" font-size="20"/>
          <text id="Score" style="heading one-line center" anchor="center" pos="0 0" size="90 44" font-size="28"/>
          <text id="AwayName" style="label one-line right" anchor="right" pos="-60 0" size="110 40" font-size="20"/>
          <raw-image id="AwayEmblem" anchor="right" pos="-12 0" size="40 40" keep-aspect="true"/>
        </panel>
        <panel name="Time" style="glass" anchor="top-left" pos="466 -20" size="120 64"{' active="false"' if scene.result_scene else ''}>
          <text id="Minute" style="heading one-line center" anchor="fill-top" height="40" margin="4 6 0 6" font-size="24" color="gold"/>
          <gauge id="Clock" anchor="fill-bottom" height="8" margin="0 14 10 14" ink="action"/>
        </panel>
        {'' if scene.celebration or scene.result_scene else rate('Home', 'top-left', '24 -96', 'action', 'danger')}
        {'' if scene.celebration or scene.result_scene else rate('Away', 'top-right', '-24 -96', 'danger', 'action')}
        <row name="Controls" anchor="top-right" pos="-24 -20" gap="12">
          <SceneSkipButton cutScene="#Director" eSkipText="#Skip/Label" eAllSkipText="#SkipAll/Label"/>
          {replay}
          <button id="Skip" name="Skip" style="compact" icon="step-forward" text="MSG_MATCH_NOW_T_SKIP" on-click="SceneSkipButton.ButtonPushed"/>
          <button id="SkipAll" name="SkipAll" style="compact" icon="fast-forward" text="MSG_MATCH_NOW_T_ALL_SKIP" on-click="SceneSkipButton.SkipAll"/>
        </row>
        <panel id="Commentary" name="Commentary" style="glass" anchor="bottom" pos="0 28" size="900 64" active="false">
          <text id="Line" name="Line" style="label one-line center" anchor="fill" margin="8 24" font-size="24"/>
        </panel>
        {scene.hud_extra}
        <node id="Caches" name="Caches" anchor="bottom-left" size="10 10" alpha="0">
          <text id="Commentary" size="10 10"/><text id="PlayerNames" size="10 10"/><text id="PlayerTypes" size="10 10"/>
          <text id="PlayerValues" size="10 10"/><text id="OpposingNames" size="10 10"/>
          <text id="OpposingTypes" size="10 10"/><text id="OpposingValues" size="10 10"/>
        </node>
      </safe-area>
      <box id="Curtain" name="Curtain" anchor="fill" color="black"><ScreenFadeInOut fadeOutColor="0 0 0 1"/></box>
    </canvas>
  </node>'''
