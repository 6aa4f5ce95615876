"""The 25 attack patterns, each a row of key points on the unmirrored wing: attack toward +x, the left wing at +z.

`run(role, (t, x, z), ...)` is where a footballer is when; `pass_` and `carry` are the ball's touches; `finish` the
shot. The steps name who duels whom at each attack step, and when, for the boards and the skill boxes."""

from move import Move

ALL_LINES = ('Initiate', 'Intercept', 'Receive1stPass', 'LastPass', 'LastPassCut', 'ReceiveLastPass', 'Shot',
             'ShotFailed', 'Fauled', 'ShotSaved', 'ShotCleared', 'Get2ndBall')


def lines(*slots):
    return slots


def patterns():
    out = []

    # A counter from deep: a carry through midfield, a pass on, a ball in behind and a shot.
    m = Move('CtoC_Counter', 'CtoC_CounterScene', 'CS_CtoC_Counter',
             [('P', 'PO', 1.5), ('S', 'SO', 3.9), ('S', 'K', 4.6)],
             lines('Initiate', 'LastPass', 'LastPassCut', 'ReceiveLastPass', 'Shot', 'ShotFailed', 'ShotSaved'))
    m.run('I', (0, -22, 3), (1.3, -11, 2), (2.6, -5, 1))
    m.run('P', (0, -14, -10), (1.3, -6, -6), (2.4, 4, -3), (3.4, 8, -2))
    m.run('S', (0, 4, 8), (2.4, 14, 5), (3.7, 26, 2), (4.6, 31, 1))
    m.carry('I', 0, 1.1).pass_('I', 'P', 1.1, 2.0).carry('P', 2.0, 2.5).pass_('P', 'S', 2.5, 3.7, 'through')
    m.carry('S', 3.7, 4.6).finish('S', 4.6, side=-1)
    out.append(m)

    # A through ball split between two centre backs.
    m = Move('CtoC_Through', 'CtoC_ThroughScene', 'CS_CtoC_Through',
             [('P', 'IO', 1.0), ('P', 'PO', 2.2), ('S', 'SO', 3.6), ('S', 'K', 4.4)],
             lines('Initiate', 'LastPass', 'LastPassCut', 'Shot', 'ShotFailed', 'ShotSaved'))
    m.run('P', (0, 6, -4), (1.2, 14, -2), (2.2, 18, -1))
    m.run('S', (0, 22, 6), (1.6, 26, 4), (3.4, 37, 1), (4.4, 39, 0.5))
    m.carry('P', 0, 2.0).pass_('P', 'S', 2.0, 3.4, 'through').carry('S', 3.4, 4.4).finish('S', 4.4)
    out.append(m)

    # A pass into feet and a dribble past the holding midfielder.
    m = Move('CtoC_Dribble', 'CtoC_DribbleScene', 'CS_CtoC_Dribble',
             [('P', 'IO', 0.8), ('S', 'PO', 2.4), ('S', 'SO', 3.6), ('S', 'K', 4.3)],
             lines('Initiate', 'LastPass', 'ReceiveLastPass', 'Shot', 'ShotSaved', 'ShotCleared'))
    m.run('P', (0, 10, -8), (0.8, 13, -7), (2, 14, -6))
    m.run('S', (0, 18, 3), (1.4, 20, 1), (2.3, 25, 3), (3.2, 30, -1), (4.3, 35, 0))
    m.run('PO', (0, 26, 1), (1.4, 24, 1.5), (2.3, 24.5, 2.5), (3.2, 27, 1))
    m.pass_('P', 'S', 0.8, 1.4).carry('S', 1.4, 4.3).finish('S', 4.3, side=1)
    out.append(m)

    # A strike from distance.
    m = Move('CtoC_Middle', 'CtoC_MiddleScene', 'CS_CtoC_Middle', [('S', 'K', 2.6)],
             lines('Initiate', 'Shot', 'ShotSaved'))
    m.run('P', (0, 14, -12), (0.8, 16, -11), (2, 17, -10))
    m.run('S', (0, 18, 4), (1.5, 23, 2), (2.6, 26.5, 1))
    m.pass_('P', 'S', 0.8, 1.6).carry('S', 1.6, 2.6).finish('S', 2.6, side=-1)
    out.append(m)

    # The target man holds it up and lays it back for the runner from deep.
    m = Move('CtoC_PostPlay', 'CtoC_PostPlayScene', 'CS_CtoC_PostPlay',
             [('S', 'SO', 0.9), ('P', 'PO', 2.3), ('S', 'SO', 3.4), ('S', 'K', 4.2)],
             lines('Receive1stPass', 'LastPass', 'ReceiveLastPass', 'Shot', 'ShotSaved', 'ShotCleared'))
    m.run('S', (0, 14, 2), (0.9, 18, 2), (2.4, 24, 1), (3.4, 29, 0), (4.2, 31, 0))
    m.run('P', (0, 34, -1), (1.9, 33, -0.5), (2.6, 33, 0))
    m.run('PO', (0, 35.5, -1), (2.6, 34.6, -0.4))
    m.pass_('S', 'P', 0.9, 1.9).pass_('P', 'S', 2.5, 3.3, 'layoff').carry('S', 3.3, 4.2).finish('S', 4.2)
    out.append(m)

    # Down the left wing and a cross to the far post; a header, or a shot from the edge of the box.
    m = Move('LtoC_Cross', 'LtoC_CrossScene', 'CS_LtoC_Cross',
             [('I', 'IO', 0.7), ('P', 'PO', 2.0), ('P', 'PO', 3.4), ('S', 'SO', 4.6), ('S', 'K', 4.8)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'ReceiveLastPass', 'Shot', 'ShotFailed', 'ShotSaved'))
    m.run('I', (0, 6, 6), (0.8, 9, 8), (2, 11, 9))
    m.run('P', (0, 10, 26), (1.6, 18, 26), (3.4, 34, 27))
    m.run('S', (0, 28, -4), (2.6, 36, -2), (4.8, 45, 1))
    m.run('C', (0, 24, -2), (4.8, 34, -4))
    m.run('c', (0, 28, -3), (4.8, 36.5, -4.5))
    m.pass_('I', 'P', 0.7, 1.6, 'lofted').carry('P', 1.6, 3.4).pass_('P', 'S', 3.4, 4.8, 'cross', height=1.9)
    m.finish('S', 4.8, heads='Head')
    out.append(m)

    # The winger reaches the byline and cuts it back to a runner.
    m = Move('LtoC_Cross_backpass', 'LtoC_Cross_backpassScene', 'CS_LtoC_Cross_backpass',
             [('I', 'IO', 0.7), ('P', 'PO', 2.2), ('P', 'PO', 3.6), ('S', 'SO', 4.5), ('S', 'K', 4.9)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'ReceiveLastPass', 'Shot', 'ShotFailed', 'ShotSaved'))
    m.run('I', (0, 10, 8), (0.7, 12, 10), (2, 14, 10))
    m.run('P', (0, 16, 26), (1.6, 24, 25), (3.6, 46, 20))
    m.run('S', (0, 26, 6), (3.2, 33, 5), (4.9, 38, 4))
    m.pass_('I', 'P', 0.7, 1.6, 'lofted').carry('P', 1.6, 3.6).pass_('P', 'S', 3.6, 4.6, 'ground')
    m.carry('S', 4.6, 4.9).finish('S', 4.9, side=-1)
    out.append(m)

    # An early ball from deep on the wing, met at the near post by a diving header or a first-time shot.
    m = Move('LtoC_EarlyCross', 'LtoC_EarlyCrossScene', 'CS_LtoC_EarlyCross',
             [('I', 'IO', 0.8), ('P', 'PO', 2.3), ('S', 'SO', 3.7), ('S', 'K', 3.9)],
             lines('Initiate', 'LastPass', 'LastPassCut', 'ReceiveLastPass', 'Shot', 'ShotFailed', 'ShotSaved'))
    m.run('I', (0, 4, 2), (0.8, 7, 3), (2, 9, 4))
    m.run('P', (0, 16, 22), (1.7, 22, 23), (2.3, 24, 23))
    m.run('S', (0, 30, 8), (2.4, 37, 5), (3.9, 44, 1.5))
    m.pass_('I', 'P', 0.8, 1.7, 'lofted').carry('P', 1.7, 2.3).pass_('P', 'S', 2.3, 3.9, 'cross', height=0.9)
    m.finish('S', 3.9, heads='DivingHead')
    out.append(m)

    # Short passes on the left, a cut inside and a shot; or a trip in the box, or the passer's own strike.
    m = Move('LtoL_ShortPass', 'LtoL_ShortPassScene', 'LtoL_ShortPass',
             [('I', 'IO', 0.7), ('P', 'PO', 2.0), ('P', 'PO', 3.3), ('S', 'SO', 4.3), ('S', 'K', 4.7)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'LastPassCut', 'ReceiveLastPass', 'Shot', 'ShotCleared',
                   'ShotSaved', 'Fauled', 'Get2ndBall'))
    m.run('I', (0, 14, 17), (0.7, 16, 18), (2, 18, 18))
    m.run('P', (0, 20, 25), (1.4, 23, 24), (3.3, 30, 21))
    m.run('S', (0, 30, 14), (2.6, 34, 16), (4.2, 39, 11), (4.7, 40, 9))
    m.pass_('I', 'P', 0.7, 1.4).carry('P', 1.4, 3.3).pass_('P', 'S', 3.3, 4.2).carry('S', 4.2, 4.7)
    m.finish('S', 4.7, side=-1).fouled('S', 4.5).skill_branch('P', 3.3)
    out.append(m)

    # A one-two around the centre back.
    m = Move('CtoL_OneTwo', 'CtoL_OneTwoScene', 'CS_CtoL_OneTwo',
             [('S', 'IO', 0.8), ('P', 'PO', 2.2), ('S', 'SO', 3.3), ('S', 'K', 4.0)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'Shot', 'ShotSaved', 'ShotCleared'))
    m.run('S', (0, 20, 8), (0.8, 23, 8), (2.2, 31, 11), (3.2, 36, 10), (4.0, 38, 8))
    m.run('P', (0, 29, 3), (1.6, 29.5, 3.5), (2.4, 30, 3.5))
    m.pass_('S', 'P', 0.8, 1.6).pass_('P', 'S', 2.2, 3.2, 'through').carry('S', 3.2, 4.0).finish('S', 4.0, side=-1)
    out.append(m)

    # Into the target man, who lays it wide for the overlapping runner.
    m = Move('CtoL_PostPlay', 'CtoL_PostPlayScene', 'CtoL_PostPlay',
             [('I', 'IO', 0.7), ('P', 'PO', 2.2), ('S', 'a', 3.2), ('S', 'SO', 4.2), ('S', 'K', 4.8)],
             lines('Initiate', 'Intercept', 'Receive1stPass', 'LastPass', 'LastPassCut', 'ReceiveLastPass', 'Shot',
                   'Fauled', 'ShotSaved', 'ShotCleared'))
    m.run('I', (0, 8, 0), (0.7, 10, 0), (2, 12, 1))
    m.run('P', (0, 33, 2), (1.6, 32, 2), (2.4, 32, 2.5))
    m.run('S', (0, 22, 18), (2.6, 33, 16), (4.2, 39, 12), (4.8, 40, 10))
    m.run('a', (0, 30, 14), (2.6, 35, 14), (4.2, 40, 13))
    m.pass_('I', 'P', 0.7, 1.6).pass_('P', 'S', 2.2, 3.0).carry('S', 3.0, 4.8).finish('S', 4.8, side=-1)
    out.append(m)

    # The winger takes it and cuts inside along the edge of the box.
    m = Move('LtoC_CutInDribble', 'LtoC_CutInDribbleScene', 'CS_LtoC_CutInDribble',
             [('P', 'IO', 0.7), ('S', 'PO', 2.4), ('S', 'SO', 3.5), ('S', 'K', 4.3)],
             lines('Initiate', 'LastPass', 'ReceiveLastPass', 'Shot', 'ShotSaved', 'ShotCleared'))
    m.run('P', (0, 12, 12), (0.7, 14, 12), (2, 16, 12))
    m.run('S', (0, 20, 26), (1.5, 24, 24), (3.0, 31, 15), (4.3, 35, 7))
    m.pass_('P', 'S', 0.7, 1.5).carry('S', 1.5, 4.3).finish('S', 4.3, side=-1)
    out.append(m)

    # A pass out to the wing, a cut inside past two men, and a curled shot.
    m = Move('LtoC_CutInShot', 'LtoC_CutInShotScene', 'CS_LtoC_CutInShot',
             [('I', 'IO', 0.6), ('P', 'PO', 1.7), ('S', 'a', 3.0), ('S', 'SO', 3.9), ('S', 'K', 4.5)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'LastPassCut', 'ReceiveLastPass', 'Shot', 'ShotSaved',
                   'ShotCleared'))
    m.run('I', (0, 6, 4), (0.6, 8, 5), (2, 10, 6))
    m.run('P', (0, 16, 18), (1.2, 18, 18), (2, 20, 18))
    m.run('S', (0, 24, 27), (1.8, 26, 26), (3.4, 32, 18), (4.5, 34, 11))
    m.pass_('I', 'P', 0.6, 1.2).pass_('P', 'S', 1.7, 2.4).carry('S', 2.4, 4.5).finish('S', 4.5, side=-1)
    out.append(m)

    # The full back overlaps down the line and drives into the box.
    m = Move('LtoL_SideBackAttack', 'LtoL_SideBackAttackScene', 'CS_LtoL_SideBackAttack',
             [('I', 'IO', 0.6), ('P', 'PO', 1.8), ('S', 'a', 3.0), ('S', 'SO', 4.2), ('S', 'K', 4.8)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'LastPassCut', 'ReceiveLastPass', 'Shot', 'ShotSaved',
                   'ShotCleared'))
    m.run('I', (0, 6, 6), (0.6, 8, 7), (2, 10, 8))
    m.run('P', (0, 16, 18), (1.3, 18, 18), (2, 19, 17))
    m.run('S', (0, 4, 29), (1.8, 16, 29), (3.4, 32, 28), (4.8, 41, 17))
    m.run('a', (0, 22, 27), (3.4, 33, 26), (4.6, 39, 20))
    m.pass_('I', 'P', 0.6, 1.3).pass_('P', 'S', 1.8, 3.0, 'through').carry('S', 3.0, 4.8).finish('S', 4.8)
    out.append(m)

    # A corner from the right, headed at the near post.
    m = Move('R_CornerKick', 'R_CornerKickScene', 'CS_R_CornerKick',
             [('P', 'PO', 1.2), ('S', 'SO', 2.8), ('S', 'K', 2.9)],
             lines('LastPass', 'ReceiveLastPass', 'Shot', 'ShotSaved', 'ShotCleared'), camera_side=-1)
    m.run('P', (0, 50.5, -32), (0.9, 52, -33.5), (1.2, 52.2, -33.8))
    m.run('S', (0, 41, 4), (1.6, 42, 2), (2.9, 46, -2))
    m.run('I', (0, 40, -5), (2.9, 44, -4))
    m.run('PO', (0, 49, -30), (2, 49, -29))
    m.run('SO', (0, 42, 3), (1.6, 43, 1.5), (2.9, 46.6, -1.5))
    m.pass_('P', 'S', 1.2, 2.9, 'cross', height=1.9).finish('S', 2.9, kind='head', side=1)
    m.ball_start = None
    out.append(m)

    # A short corner, played back, and delivered to the penalty spot.
    m = Move('R_ShortCorner', 'R_ShortCornerScene', 'CS_R_ShortCorner',
             [('P', 'PO', 0.9), ('I', 'IO', 2.0), ('P', 'PO', 3.2), ('S', 'SO', 4.7), ('S', 'K', 4.8)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'LastPassCut', 'Shot', 'ShotFailed', 'ShotSaved'),
             camera_side=-1)
    m.run('P', (0, 51, -33), (0.9, 52, -33.5), (2.2, 48, -30), (3.2, 47, -27))
    m.run('I', (0, 44, -26), (1.6, 46, -27), (2.2, 46, -27))
    m.run('S', (0, 38, 4), (3.2, 40, 2), (4.8, 43, 0))
    m.pass_('P', 'I', 0.9, 1.6).pass_('I', 'P', 2.0, 2.8).carry('P', 2.8, 3.2)
    m.pass_('P', 'S', 3.2, 4.8, 'cross', height=1.9).finish('S', 4.8, kind='head', side=-1)
    out.append(m)

    # A switch of play to the far side, met on the volley; or a foul on the crosser.
    m = Move('LtoR_FarSideVolley', 'LtoR_FarSideVolleyScene', 'CS_LtoR_FarSideVolley',
             [('I', 'IO', 0.6), ('A', 'a', 1.7), ('P', 'PO', 3.1), ('S', 'SO', 4.4), ('S', 'K', 4.5)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'LastPassCut', 'Shot', 'ShotFailed', 'Fauled',
                   'ShotSaved'))
    m.run('I', (0, 8, 2), (0.6, 10, 3), (2, 12, 4))
    m.run('A', (0, 18, 16), (1.2, 21, 17), (2, 22, 17))
    m.run('P', (0, 24, 26), (2.3, 29, 26), (3.1, 32, 26))
    m.run('S', (0, 32, -16), (3.0, 38, -12), (4.5, 42, -8))
    m.pass_('I', 'A', 0.6, 1.2).pass_('A', 'P', 1.7, 2.3).carry('P', 2.3, 3.1)
    m.pass_('P', 'S', 3.1, 4.5, 'cross', height=0.8).finish('S', 4.5, kind='volley', side=1).fouled('P', 3.0)
    out.append(m)

    # A low cross along the six-yard line.
    m = Move('LtoC_GrounderCross', 'LtoC_GrounderCrossScene', 'CS_LtoC_GrounderCross',
             [('P', 'IO', 0.9), ('P', 'PO', 2.0), ('P', 'a', 3.3), ('S', 'SO', 4.2), ('S', 'K', 4.4)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'LastPassCut', 'Shot', 'ShotFailed', 'ShotSaved'))
    m.run('P', (0, 18, 24), (1.5, 26, 25), (3.3, 45, 20))
    m.run('S', (0, 32, 6), (2.8, 38, 4), (4.4, 46, 1))
    m.run('a', (0, 42, 12), (3.3, 46, 16))
    m.carry('P', 0, 3.3).pass_('P', 'S', 3.3, 4.4, 'low-cross').finish('S', 4.4, side=-1)
    out.append(m)

    # A cross from the left, volleyed at the edge of the six-yard box.
    m = Move('LtoC_Volley', 'LtoC_VolleyScene', 'CS_LtoC_Volley',
             [('I', 'IO', 0.7), ('P', 'PO', 2.4), ('S', 'SO', 3.8), ('S', 'K', 3.9)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'Shot', 'ShotFailed', 'ShotSaved'))
    m.run('I', (0, 10, 8), (0.7, 12, 9), (2, 14, 10))
    m.run('P', (0, 20, 25), (1.6, 25, 26), (2.4, 28, 26))
    m.run('S', (0, 30, 2), (2.6, 36, 3), (3.9, 40, 3))
    m.pass_('I', 'P', 0.7, 1.6, 'lofted').carry('P', 1.6, 2.4).pass_('P', 'S', 2.4, 3.9, 'cross', height=0.8)
    m.finish('S', 3.9, kind='volley', side=-1)
    out.append(m)

    # Three passes in a triangle on the left, the last one in behind.
    m = Move('LtoL_OneTwoThree', 'LtoL_OneTwoThreeScene', 'CS_LtoL_OneTwoThree',
             [('P', 'IO', 0.6), ('S', 'PO', 1.7), ('P', 'PO', 2.9), ('S', 'SO', 4.0), ('S', 'K', 4.6)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'LastPassCut', 'Shot', 'ShotFailed', 'ShotSaved'))
    m.run('P', (0, 18, 22), (0.6, 20, 22), (2.0, 25, 21), (2.9, 27, 20))
    m.run('S', (0, 24, 14), (1.3, 26, 15), (1.9, 27, 15), (3.8, 37, 17), (4.6, 40, 14))
    m.pass_('P', 'S', 0.6, 1.3).pass_('S', 'P', 1.8, 2.5, 'layoff').carry('P', 2.5, 2.9)
    m.pass_('P', 'S', 2.9, 3.8, 'through').carry('S', 3.8, 4.6).finish('S', 4.6, side=-1)
    out.append(m)

    # Two strikers on the break: a long ball forward and a pass across.
    m = Move('CtoL_TwoTopCounter', 'CtoL_TwoTopCounterScene', 'CS_CtoL_TwoTopCounter',
             [('I', 'IO', 0.7), ('P', 'PO', 2.4), ('S', 'SO', 3.8), ('S', 'K', 4.5)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'LastPassCut', 'Shot', 'ShotFailed', 'ShotSaved'))
    m.run('I', (0, -10, 0), (0.7, -7, 0), (2, -4, 0))
    m.run('P', (0, 10, -6), (1.9, 18, -5), (2.6, 22, -4))
    m.run('S', (0, 12, 8), (2.4, 24, 10), (3.7, 34, 9), (4.5, 37, 7))
    m.pass_('I', 'P', 0.7, 1.9, 'lofted').carry('P', 1.9, 2.4).pass_('P', 'S', 2.4, 3.7, 'through')
    m.carry('S', 3.7, 4.5).finish('S', 4.5, side=-1)
    out.append(m)

    # Quick passes around the box, one touch each, until the striker is through.
    m = Move('LtoC_TikiTaka', 'LtoC_TikiTakaScene', 'CS_LtoC_TikiTaka',
             [('I', 'IO', 0.5), ('P', 'PO', 1.3), ('S', 'IO', 2.1), ('I', 'IO', 2.9), ('P', 'PO', 3.7),
              ('S', 'SO', 4.6), ('S', 'K', 5.0)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'LastPassCut', 'ReceiveLastPass', 'Shot', 'ShotFailed',
                   'ShotSaved'))
    m.run('I', (0, 20, 18), (0.5, 21, 18), (2.3, 26, 18), (2.9, 27, 17.5))
    m.run('P', (0, 25, 9), (1.0, 26, 10), (1.4, 26, 10), (3.2, 31, 8), (3.7, 32, 8))
    m.run('S', (0, 28, 15), (1.7, 30, 14), (2.2, 30, 13.5), (4.4, 40, 5), (5.0, 41, 4))
    m.pass_('I', 'P', 0.5, 1.0, 'ground').pass_('P', 'S', 1.3, 1.8, 'ground').pass_('S', 'I', 2.1, 2.8, 'ground')
    m.pass_('I', 'P', 2.9, 3.5, 'ground').pass_('P', 'S', 3.7, 4.5, 'through').carry('S', 4.5, 5.0)
    m.finish('S', 5.0, side=-1)
    out.append(m)

    # A decoy run drags the centre back away; the pass goes to the runner from deep.
    m = Move('LtoC_Decoy', 'LtoC_DecoyScene', 'CS_LtoC_Decoy',
             [('I', 'IO', 1.0), ('I', 'IO', 2.2), ('P', 'PO', 2.8), ('S', 'SO', 3.8), ('S', 'K', 4.4)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'LastPassCut', 'ReceiveLastPass', 'ShotSaved',
                   'ShotCleared'))
    m.run('I', (0, 18, 22), (2.2, 28, 22), (3, 29, 21))
    m.run('P', (0, 32, 6), (1.5, 36, 6), (3.2, 45, 10))
    m.run('PO', (0, 34, 5), (1.8, 38, 7), (3.4, 45.5, 9.5))
    m.run('S', (0, 22, 2), (2.4, 28, 4), (3.6, 33, 5), (4.4, 35, 5))
    m.carry('I', 0, 2.2).pass_('I', 'S', 2.2, 3.6, 'ground').carry('S', 3.6, 4.4).finish('S', 4.4, side=-1)
    out.append(m)

    # Four men on the break down the right: a cross, a diving header at the near post, the shot at the far one.
    m = Move('RtoC_FourPlayersCounter', 'RtoC_FourPlayersCounter', 'CS_RtoC_FourPlayersCounter',
             [('I', 'IO', 0.6), ('B', 'b', 1.6), ('P', 'PO', 2.6), ('P', 'PO', 3.6), ('A', 'a', 4.5),
              ('S', 'SO', 4.9), ('S', 'K', 5.1)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'ReceiveLastPass', 'Shot', 'ShotSaved', 'ShotCleared'),
             camera_side=-1)
    m.run('I', (0, -6, -2), (0.6, -3, -2), (2, 0, -3))
    m.run('B', (0, 6, -6), (1.1, 9, -7), (2.4, 14, -8))
    m.run('P', (0, 12, -22), (2.0, 18, -25), (3.6, 34, -26))
    m.run('A', (0, 18, -6), (3.6, 38, -5), (4.5, 44, -3))
    m.run('S', (0, 14, 6), (3.6, 36, 6), (5.1, 45, 3))
    m.pass_('I', 'B', 0.6, 1.1).pass_('B', 'P', 1.6, 2.4, 'through').carry('P', 2.4, 3.6)
    m.pass_('P', 'S', 3.6, 5.1, 'cross', height=0.8).finish('S', 5.1, kind='shot', side=1).skill_branch('A', 4.5)
    out.append(m)

    # A switch of play from the left back to the right wing, a run at goal and a pass into the box; or a penalty.
    m = Move('LtoR_SideChangeAttack', 'LtoR_SideChangeAttackScene', 'CS_LtoR_SideChangeAttack',
             [('I', 'IO', 0.6), ('A', 'a', 1.7), ('P', 'b', 3.0), ('P', 'PO', 3.9), ('S', 'SO', 4.8),
              ('S', 'K', 5.3)],
             lines('Initiate', 'Receive1stPass', 'LastPass', 'ReceiveLastPass', 'Shot', 'Fauled', 'ShotSaved',
                   'ShotCleared', 'Get2ndBall'), camera_side=-1)
    m.run('I', (0, -4, 24), (0.6, -2, 24), (2, 0, 22))
    m.run('A', (0, 8, 12), (1.1, 10, 11), (2, 11, 10))
    m.run('P', (0, 18, -22), (2.9, 24, -25), (3.9, 34, -22))
    m.run('b', (0, 30, -24), (2.9, 31, -24), (3.9, 36, -20))
    m.run('S', (0, 30, -2), (3.9, 38, -4), (4.8, 41, -3), (5.3, 42, -2))
    m.pass_('I', 'A', 0.6, 1.1).pass_('A', 'P', 1.7, 2.9, 'lofted').carry('P', 2.9, 3.9)
    m.pass_('P', 'S', 3.9, 4.8).carry('S', 4.8, 5.3).finish('S', 5.3, side=1).fouled('S', 5.0)
    out.append(m)
    return out
