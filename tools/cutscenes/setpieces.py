"""The free kicks, the penalty, the fouls, the goal celebrations and the three result scenes."""

from move import KICK_LEAD, Move
from scene import BALL_Y, GOAL_X, Scene, arc, shot_is

FK_EXTRAS = [('A', 'Top', 'Top', 0), ('B', 'SecondTop', 'SecondTop', 0), ('a', 'CenterBack', 'CenterBack', 0),
             ('b', 'CenterBack', 'CenterBack', 0), ('c', 'LastLine', 'LastLine', 0)]


def free_kick():
    m = Move('L_FreeKick', 'L_FreeKickScene', 'L_FreeKick', [('S', 'K', 2.4)], ('Initiate', 'Shot', 'ShotSaved'),
             first_step=11, extras=FK_EXTRAS, duration=5.2)
    m.run('S', (0, 24.2, 7.2), (1.3, 24.2, 7.2), (2.4, 26.4, 5.5))
    m.run('I', (0, 25.5, 9.5))
    m.run('P', (0, 27.5, 10.5))
    for role, z in (('IO', 2.4), ('PO', 3.1), ('SO', 3.8)):
        m.run(role, (0, 35.9, z))
    m.run('A', (0, 42, -5), (2.4, 44, -4))
    m.run('B', (0, 41, 6), (2.4, 43, 4))
    m.run('a', (0, 43, -4), (2.4, 45, -3))
    m.run('b', (0, 42, 5), (2.4, 44, 3))
    m.run('c', (0, 44, 1), (2.4, 46, 1))
    m.ball_start_at = (26.9, BALL_Y, 5.2)
    m.finish('S', 2.5, kind='shot', side=1, curl=3.4)
    m.wall = ('IO', 'PO', 'SO')
    return m


def short_range_free_kick():
    """Two takers stand over the ball; the shot type says which one strikes it. They share a layer, so their boxes are
    small ones at their markers."""
    m = Move('ShortRange_FreeKick', 'ShortRange_FreeKickScene', 'ShortRange_FreeKick', [('S', 'K', 2.4)],
             ('Initiate', 'Receive1stPass', 'LastPass', 'Shot', 'ShotCleared', 'ShotSaved'), first_step=11,
             extras=FK_EXTRAS, duration=5.2)
    m.run('S', (0, 32.6, 4.0))
    m.run('2', (0, 32.6, -0.2))
    m.run('I', (0, 31, 7))
    for role, z in (('IO', 0.5), ('PO', 1.2), ('SO', 1.9)):
        m.run(role, (0, 43.5, z))
    m.run('A', (0, 46, -6), (2.4, 47, -5))
    m.run('a', (0, 47, -5.5), (2.4, 48, -4.5))
    m.run('b', (0, 46.5, 6), (2.4, 47.5, 5))
    m.ball_start_at = (34.3, BALL_Y, 1.9)
    m.small_boxes = ('S', '2')
    m.finish('S', 2.4, kind='shot', side=-1, curl=2.6)
    m.kickers = {'ShortRangeFK': ('S', (32.6, 4.0)), 'FreeKick': ('2', (32.6, -0.2))}
    m.wall = ('IO', 'PO', 'SO')
    return m


def penalty():
    m = Move('PenaltyKick', 'PenaltyKickScene', 'CS_PenaltyKick', [('S', 'K', 2.3)], ('Initiate', 'ShotSaved'),
             first_step=11, extras=[], duration=5.0, outcome_filters=True)
    m.run('S', (0, 38.6, 1.6), (1.2, 38.6, 1.6), (2.3, 41.0, 0.25))
    for role, x, z in (('I', 34.5, 8), ('P', 34.5, -9), ('IO', 34.8, 6), ('PO', 34.8, -7), ('SO', 34.2, 2)):
        m.run(role, (0, x, z))
    m.keys['K'] = [(0, 52.2, 0)]
    m.ball_start_at = (41.45, BALL_Y, 0)
    m.finish('S', 2.4, kind='shot', side=-1)
    return m


def indirect_free_kick():
    m = Move('L_IndirectFreeKick', 'L_IndirectFreeKickScene', 'CS_L_IndirectFreeKick',
             [('P', 'PO', 1.6), ('S', 'SO', 3.0), ('S', 'K', 3.1)],
             ('Initiate', 'LastPass', 'Shot', 'ShotFailed', 'ShotSaved'), first_step=11, extras=FK_EXTRAS,
             duration=5.8, outcome_filters=True)
    m.run('P', (0, 32, 25.2), (0.9, 32, 25.2), (1.6, 33.2, 24))
    m.run('S', (0, 40, 6), (1.8, 41, 5), (3.1, 45, 1.5))
    m.run('SO', (0, 41, 5), (1.8, 42, 4), (3.1, 45.6, 1))
    m.run('A', (0, 40, -3), (3.1, 44, -2))
    m.run('a', (0, 41, -3.5), (3.1, 44.5, -2.5))
    m.run('b', (0, 43, 9), (3.1, 45, 6))
    m.run('c', (0, 45, 3), (3.1, 47, 2))
    m.pass_('P', 'S', 1.6, 3.1, 'cross', height=1.9)
    m.finish('S', 3.1, kind='head', side=-1)
    return m


def foul():
    m = Move('Foul', 'FoulScene', 'Foul', [('P', 'PO', 1.8)], ('Initiate', 'Fauled'), duration=3.8,
             foul_scene=True)
    m.run('P', (0, 6, 25), (2.0, 18, 26))
    m.run('PO', (0, 13, 23), (1.3, 16, 24.5))
    m.run('S', (0, 18, 8), (2.0, 26, 6))
    m.run('SO', (0, 24, 6), (2.0, 29, 5))
    m.carry('P', 0, 1.8)
    m.fouled('P', 1.8)
    return m


def foul_near_penalty_area():
    m = Move('FoulNearPenaltyArea', 'FoulNearPenaltyAreaScene', 'FoulNearPenaltyArea', [('S', 'SO', 1.9)],
             ('Initiate', 'Fauled'), duration=3.8, foul_scene=True)
    m.run('S', (0, 22, 3), (2.0, 32.5, 1.5))
    m.run('SO', (0, 31, 0.5), (1.4, 31.5, 1))
    m.run('P', (0, 18, -8), (2.0, 26, -7))
    m.run('IO', (0, 35, -4), (2.0, 34, -3))
    m.carry('S', 0, 1.9)
    m.fouled('S', 1.9)
    return m


def set_pieces():
    return [free_kick(), short_range_free_kick(), penalty(), indirect_free_kick(), foul(), foul_near_penalty_area()]


# Celebrations and results: runs and clips, a camera on the scorer, the score board or the result board.

CELEBRATION_EXTRAS = [('A', 'SecondTop', 'SecondTop', 0), ('B', 'CenterMF', 'CenterMF', 0),
                      ('a', 'CenterBack', 'CenterBack', 0), ('b', 'CenterBack', 'CenterBack', 0)]


class Stage(Move):
    """A scene without a chance to play out: footballers run to their places and show how they feel."""

    def __init__(self, label, shell, script, duration, **options):
        super().__init__(label, shell, script, [], (), extras=options.pop('extras', []), duration=duration, **options)
        self.clips = []
        self.ball_at = (GOAL_X + 1.6, BALL_Y, 1.5)
        self.views = []

    def clip(self, role, t, clip, fade=0.25):
        self.clips.append((role, t, clip, fade))
        return self

    def view(self, t, seconds, points, look='shooter'):
        self.views.append((t, seconds, points, look))
        return self

    def build(self):
        scene = Scene(self.label, self.shell, self.script, self.duration, extras=self.extras(), **self.options)
        self.scene = scene
        scene.hud_extra = getattr(self, 'hud_extra', '')
        music = getattr(self, 'music', None)
        if music:
            scene.extra_nodes.append(f'<node name="Music" animator="Scene/CutScene/ResultMusic"><BgmPlayer e_BgmType="{music}"/></node>')
        for role in self.keys:
            scene.markers[role] = self.at(role, 0)
        scene.ball_start = self.ball_at
        for role in self.keys:
            self.runs(role)
        # Without a scorer to follow, the camera still frames where he celebrates.
        if getattr(self, 'result_aim', None):
            scene.camera_at = self.result_aim
        elif 'S' in self.keys:
            x, z = self.at('S', 2.5)
            scene.camera_at = (x, 1, z)
        for role, t, clip, fade in self.clips:
            scene.anim(role, t, clip, fade=fade)
        for t, seconds, points, look in self.views:
            scene.camera(t, points, seconds, look=look, aim=scene.camera_at)
        scene.end(self.duration, getattr(self, 'skipped_duration', None))
        return scene


SCORE_BOARD = '''<node id="ScoreBoard" name="ScoreBoard" anchor="bottom" pos="0 118" size="840 150" animator="Scene/CutScene/ScoreBoard">
          <AnimationControler/>
          <ScoreBoardManager ePlayerTeamName="#ScoreBoard/Board/Home/Name" eOpposingTeamName="#ScoreBoard/Board/Away/Name"
              ePlayerTeamScore="#ScoreBoard/Board/Home/Score" eOpposingTeamScore="#ScoreBoard/Board/Away/Score"
              ePlayerTeamScoreIn="#ScoreBoard/Board/Home/ScoreIn" eOpposingTeamScoreIn="#ScoreBoard/Board/Away/ScoreIn"
              ePlayerTeamScoreOut="#ScoreBoard/Board/Home/ScoreOut" eOpposingTeamScoreOut="#ScoreBoard/Board/Away/ScoreOut"
              eShootPlayerName="#ScoreBoard/Board/Scorer/Name" eShooterScore="#ScoreBoard/Board/Scorer/Goals"
              eTime="#ScoreBoard/Board/Goal/Minute" eGoal="#ScoreBoard/Board/Goal/Caption" eCutScene="#Director"
              eAnimator="#ScoreBoard" eAnimCtrl="#ScoreBoard" e_PlayerScoreInfoBase="#ScoreBoard/Board/Scorer/HomeMark"
              e_OpponentScoreInfoBase="#ScoreBoard/Board/Scorer/AwayMark"/>
          <panel id="Board" name="Board" style="popup" anchor="fill">
            <node id="Goal" name="Goal" anchor="fill-left" width="150">
              <text id="Caption" name="Caption" style="title center" anchor="fill-top" height="60" margin="18 8 0 8" color="action" font-size="34"/>
              <text id="Minute" name="Minute" style="heading center" anchor="fill-bottom" height="44" margin="0 8 22 8" color="gold"/>
            </node>
            <node id="Home" name="Home" anchor="left" pos="160 18" size="280 60">
              <text id="Name" name="Name" style="label club-name right" anchor="fill-left" width="194" font-size="22"/>
              <text id="Score" name="Score" style="title center" anchor="right" size="70 60" font-size="40"/>
              <text id="ScoreOut" name="ScoreOut" style="title center" anchor="right" size="70 60" font-size="40" alpha="0"/>
              <text id="ScoreIn" name="ScoreIn" style="title center" anchor="right" size="70 60" font-size="40" color="gold" alpha="0"/>
            </node>
            <text name="Dash" style="title center" anchor="left" pos="445 18" size="30 60" text="-"/>
            <node id="Away" name="Away" anchor="left" pos="480 18" size="280 60">
              <text id="Score" name="Score" style="title center" anchor="left" size="70 60" font-size="40"/>
              <text id="ScoreOut" name="ScoreOut" style="title center" anchor="left" size="70 60" font-size="40" alpha="0"/>
              <text id="ScoreIn" name="ScoreIn" style="title center" anchor="left" size="70 60" font-size="40" color="gold" alpha="0"/>
              <text id="Name" name="Name" style="label club-name" anchor="fill-right" width="194" font-size="22"/>
            </node>
            <node id="Scorer" name="Scorer" anchor="fill-bottom" height="50" margin="0 20 14 170">
              <box id="HomeMark" name="HomeMark" anchor="left" size="10 30" color="action" radius="4"/>
              <box id="AwayMark" name="AwayMark" anchor="right" size="10 30" color="danger" radius="4"/>
              <icon icon="futbol-o" anchor="left" pos="22 0" size="26 26" color="text"/>
              <text id="Name" name="Name" style="label one-line" anchor="fill" margin="0 120 0 58" font-size="22"/>
              <text id="Goals" name="Goals" style="label one-line right" anchor="fill-right" width="110" margin="0 24 0 0" color="gold"/>
            </node>
          </panel>
        </node>'''

RESULT_BOARD = '''<node id="ResultBoard" name="ResultBoard" anchor="top" pos="0 -130" size="720 150" animator="pop seconds=0.5">
          <ResultBordManager ePlayerTeamName="#ResultBoard/Board/HomeName" eOpposingTeamName="#ResultBoard/Board/AwayName"
              ePlayerTeamScore="#ResultBoard/Board/HomeScore" eOpposingTeamScore="#ResultBoard/Board/AwayScore"
              ePlayerTeamScoreEffect="#ResultBoard/Board/HomeScoreGlow" eOpposingTeamScoreEffect="#ResultBoard/Board/AwayScoreGlow"
              eCutScene="#Director"/>
          <panel id="Board" name="Board" style="popup" anchor="fill">
            <text name="Caption" style="caption center" anchor="fill-top" height="34" margin="14 0 0 0" text="MSG_MATCH_AFTER_T_FULL_TIME"/>
            <text id="HomeName" name="HomeName" style="heading club-name right" anchor="left" pos="24 -10" size="230 56"/>
            <text id="HomeScoreGlow" name="HomeScoreGlow" style="figure center" anchor="center" pos="-70 -10" size="100 80" color="action/0.35" font-size="64"/>
            <text id="HomeScore" name="HomeScore" style="figure center" anchor="center" pos="-70 -10" size="100 80" font-size="56"/>
            <text name="Dash" style="figure center" anchor="center" pos="0 -10" size="40 80" text="-" font-size="48"/>
            <text id="AwayScoreGlow" name="AwayScoreGlow" style="figure center" anchor="center" pos="70 -10" size="100 80" color="action/0.35" font-size="64"/>
            <text id="AwayScore" name="AwayScore" style="figure center" anchor="center" pos="70 -10" size="100 80" font-size="56"/>
            <text id="AwayName" name="AwayName" style="heading club-name" anchor="right" pos="-24 -10" size="230 56"/>
          </panel>
        </node>'''


# The goal's board comes in once the celebration is under way, in real time, so that a slowed scene does not hold it.
GOAL_PERFORMANCE = '<node name="GoalPerformanceUI"><GoalPerformanceUIManager eAnim="#ScoreBoard" eWaitTimer="0.8"/></node>'


def celebration(label, shell, script, board=True):
    s = Stage(label, shell, script, 6.0, extras=CELEBRATION_EXTRAS, celebration=True)
    s.hud_extra = GOAL_PERFORMANCE + SCORE_BOARD if board else ''
    return s


def celebrations():
    out = []
    # Trailing: the scorer fetches the ball from the net and hurries back to the centre.
    s = celebration('PerformanceCollectBalls', 'PerformanceCollectBallsScene', 'CS_PerformanceCollectBalls')
    s.run('S', (0, 47, 2), (1.2, 52.8, 1.6), (1.9, 52.8, 1.6), (4.6, 36, 0))
    s.run('I', (0, 40, -6), (2.6, 44, -3), (4.6, 34, -2))
    s.run('P', (0, 41, 8), (2.6, 45, 5), (4.6, 35, 3))
    s.run('a', (0, 47, -3))
    s.run('b', (0, 46, 5))
    s.run('A', (0, 38, 12), (4.6, 33, 6))
    s.keys['K'] = [(0, 51.3, -1.5)]
    s.clip('a', 0.4, 'F_Decline').clip('b', 0.6, 'F_Decline').clip('K', 0.3, 'G_Frustrated')
    s.ball_at = (GOAL_X + 1.5, BALL_Y, 1.6)
    s.view(0, 6, [(40, 3, -16), (38, 3, -13), (34, 3, -11)])
    out.append(s)

    # The scorer races to the corner flag and slides in head first; team-mates pile in.
    s = celebration('PerformanceHeadSliding', 'PerformanceHeadSlidingScene', 'CS_PerformanceHeadSliding')
    s.run('S', (0, 44, 2), (2.0, 48, -18), (2.7, 49, -21.5))
    s.run('I', (0, 38, 6), (3.0, 46, -17), (3.6, 47, -19))
    s.run('A', (0, 36, -2), (3.2, 45, -20.5), (3.8, 46, -21))
    s.run('a', (0, 47, 1))
    s.run('b', (0, 45, 6))
    s.run('B', (0, 30, -6), (4.0, 43, -17))
    s.keys['K'] = [(0, 51.3, 1)]
    s.clip('S', 2.0, 'F_Divinghead', 0.12).clip('S', 3.1, 'F_Joy').clip('I', 3.6, 'F_Joy').clip('A', 3.8, 'F_Joy')
    s.clip('a', 0.5, 'F_Decline').clip('b', 0.7, 'F_Decline').clip('K', 0.4, 'G_Frustrated').clip('B', 4.0, 'F_Joy')
    s.view(0, 6, [(36, 5, -32), (40, 4, -31), (43, 3.5, -30)])
    out.append(s)

    # The scorer runs to the touchline and slides on his knees; his own keeper applauds from deep.
    s = celebration('PerformanceKneeSliding', 'PerformanceKneeSlidingScene', 'CS_PerformanceKneeSliding')
    s.run('S', (0, 43, 3), (2.2, 36, -24), (3.0, 34.5, -27))
    s.run('I', (0, 38, 8), (3.2, 34, -21), (3.8, 33.5, -23))
    s.run('P', (0, 40, -6), (3.3, 37, -22), (3.9, 36.5, -24))
    s.run('a', (0, 46, -2))
    s.run('b', (0, 45, 5))
    s.run('K', (0, 20, -12), (3.0, 24, -16))
    s.clip('S', 2.2, 'F_SlidingRight', 0.12).clip('S', 3.1, 'F_Joy').clip('I', 3.8, 'F_Joy').clip('P', 3.9, 'F_Joy')
    s.clip('a', 0.5, 'F_Decline').clip('b', 0.6, 'F_Decline').clip('K', 3.0, 'F_Applause')
    s.view(0, 6, [(28, 4, -36), (30, 3.5, -36), (31, 3, -35)])
    out.append(s)

    # A late winner: everybody runs to the scorer, the keeper too.
    s = celebration('PerformanceOverlap', 'PerformanceOverlapScene', 'CS_PerformanceOverlap')
    s.run('S', (0, 44, 0), (2.4, 40, -16), (3.2, 39, -18))
    s.run('I', (0, 36, 8), (3.0, 39.5, -15.5), (3.5, 39.6, -17))
    s.run('P', (0, 38, -4), (3.2, 38.4, -17), (3.6, 38.5, -17.5))
    s.run('A', (0, 30, 2), (3.6, 40.4, -18.6))
    s.run('IO', (0, 46, 3))
    s.run('SO', (0, 47, -2))
    s.run('K', (0, 10, -8), (5.5, 30, -15))
    s.clip('S', 3.2, 'F_Joy').clip('I', 3.5, 'F_Joy').clip('P', 3.6, 'F_Joy').clip('A', 3.7, 'F_Joy')
    s.clip('IO', 0.3, 'F_Decline').clip('SO', 0.5, 'F_Decline')
    s.view(0, 6, [(30, 5, -30), (33, 4, -29), (35, 3.5, -28)])
    out.append(s)

    # A set piece goal: the scorer strikes a pose for the camera, team-mates applaud.
    s = celebration('PerformanceVictoryPose', 'PerformanceVictoryPoseScene', 'CS_PerformanceVictoryPose')
    s.run('S', (0, 44, 2), (1.8, 38, -8), (2.2, 37.5, -8.5))
    s.run('I', (0, 40, 7), (2.6, 39.5, -5.5))
    s.run('P', (0, 36, -4), (2.6, 36, -6.5))
    s.run('SO', (0, 46, 1))
    s.run('c', (0, 45, 6))
    s.run('K', (0, 12, -4), (5, 24, -6))
    s.clip('S', 2.2, 'F_Joy').clip('I', 2.6, 'F_Applause').clip('P', 2.6, 'F_Applause')
    s.clip('SO', 0.3, 'F_Decline').clip('c', 0.5, 'F_Decline')
    s.view(0, 6, [(32, 2.6, -14), (33, 2.4, -13), (33.5, 2.3, -12.6)])
    out.append(s)
    return out


RESULT_EXTRAS = ([(r, 'All', 'All', 1) for r in ('I', 'P', 'S', 'A', 'B', 'C', 'D')] +
                 [(r, 'All', 'All', 1) for r in ('IO', 'PO', 'SO', 'a', 'b', 'c', 'd')])


def results():
    out = []
    for label, shell, script, users, opponents, music in (
            ('Result_Win', 'ResultWinScene', 'Result_Win', 'F_Joy', 'F_Decline', 'WIN'),
            ('Result_Draw', 'ResultDrawScene', 'Result_Draw', 'F_Decline', 'F_Decline', 'DRAW'),
            ('Result_Lose', 'ResultLoseScene', 'Result_Lose', 'F_Decline', 'F_Joy', 'LOSE')):
        s = Stage(label, shell, script, 7.5, extras=RESULT_EXTRAS, result_scene=True)
        # After Skip all the player only reads the final score: the board has popped in and stood for a second and a
        # half when the scene ends.
        s.skipped_duration = 2.0
        s.hud_extra = RESULT_BOARD
        s.music = music
        for i, role in enumerate(('I', 'P', 'S', 'A', 'B', 'C', 'D')):
            z = -6 + i * 2
            s.run(role, (0, -3 - (i % 2) * 1.2, z))
            s.clip(role, 0.6 + 0.08 * i, users)
        for i, role in enumerate(('IO', 'PO', 'SO', 'a', 'b', 'c', 'd')):
            z = -6 + i * 2
            s.run(role, (0, 4 + (i % 2) * 1.2, z))
            s.clip(role, 0.7 + 0.08 * i, opponents)
        s.keys['K'] = [(0, -6, 9)]
        s.clip('K', 0.5, 'G_Applause' if users == 'F_Joy' else 'G_Frustrated')
        s.ball_at = (-30, BALL_Y, -26)
        s.facing = (-19, -17)
        s.result_aim = (0.5, 2.3, 0)
        s.view(0, 7.5, [(-19, 3.6, -17.5), (-17.5, 3.5, -16), (-16.5, 3.4, -15)], look='none')
        out.append(s)
    return out
