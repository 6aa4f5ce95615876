"""An attack pattern from a short description: the attackers' runs as key points, the ball's touches, and the duels.
The defenders, the keeper, the other footballers, the camera, the boards, the skill boxes and the three endings of the
shot follow from it."""

import math

from scene import BALL_Y, GOAL_X, Scene, attacking, arc, dies, shot_is, shot_is_not, survives

KICK_LEAD = 0.3  # A kick meets the ball this long after its clip starts.
MARKER = {'I': 'IO', 'P': 'PO', 'S': 'SO', 'A': 'a', 'B': 'b', 'C': 'c', 'D': 'd'}
RUN_CLIPS = ((0.35, 'F_Stand'), (2.2, 'F_Walk'), (5.2, 'F_Halfspeed'), (99, 'F_Fullspeed'))
KICKS = {'pass': 'F_PathRight', 'through': 'F_PathRight', 'ground': 'F_PathRight', 'lofted': 'F_CrossshotRight',
         'cross': 'F_CrossshotRight', 'low-cross': 'F_CrossshotRight', 'chip': 'F_PathRight',
         'shot': 'F_DirectshotRight', 'volley': 'F_VolleyshotRight', 'head': 'F_Heading',
         'diving': 'F_Divinghead', 'layoff': 'F_PathRight'}
PEAKS = {'pass': 0.25, 'ground': 0.0, 'through': 0.35, 'layoff': 0.1, 'lofted': 5.5, 'cross': 4.2, 'low-cross': 0.4,
         'chip': 2.0}
SOUNDS = {'shot': 'BALL_KICK_HIGH', 'volley': 'BALL_KICK_HIGH', 'head': 'BALL_KICK_MIDDLE', 'diving': 'BALL_KICK_MIDDLE'}


def clip_for(speed, carrying):
    if carrying and speed > 0.35:
        return 'F_DribbleA'
    for limit, clip in RUN_CLIPS:
        if speed < limit:
            return clip
    return 'F_Fullspeed'


class Move:
    def __init__(self, label, shell, script, steps, lines, first_step=1, extras=None, duration=None, **options):
        self.label = label
        self.shell = shell
        self.script = script
        self.steps = steps  # (attacker, defender, time) for each attack step.
        self.lines = set(lines)  # The commentary slots that the script fills.
        self.first_step = first_step
        self.keys = {}
        self.touches = []
        self.kicks = []
        self.shot = None
        self.options = options
        self.extra_roles = extras
        self.duration = duration
        self.foul = None
        self.branch = None

    # The description

    def run(self, role, *keys):
        self.keys[role] = [tuple(k) for k in keys]
        return self

    def carry(self, role, t0, t1):
        self.touches.append(('carry', role, None, t0, t1, None))
        return self

    def pass_(self, kicker, receiver, t0, t1, kind='pass', height=None):
        self.touches.append(('pass', kicker, receiver, t0, t1, (kind, height)))
        self.kicks.append((kicker, t0, kind))
        return self

    def finish(self, role, t, kind='shot', side=1, heads=None, curl=None):
        """The shot at time t: `heads` gives the header's shot type in scenes that branch on it; `curl` lifts a free
        kick over the wall."""
        self.shot = (role, t, kind, side, heads)
        self.curl = curl
        return self

    def fouled(self, victim, t):
        """A `Fouled` ending: the victim's marker brings him down at t."""
        self.foul = (victim, t)
        return self

    def skill_branch(self, scorer, t):
        """A shot skill lets another attacker score at t, in place of the last pass and the shot."""
        self.branch = (scorer, t)
        return self

    # Where everybody is

    def at(self, role, t):
        keys = self.keys[role]
        if t <= keys[0][0]:
            return keys[0][1], keys[0][2]
        for (t0, x0, z0), (t1, x1, z1) in zip(keys, keys[1:]):
            if t0 <= t <= t1:
                s = (t - t0) / (t1 - t0) if t1 > t0 else 1
                return x0 + (x1 - x0) * s, z0 + (z1 - z0) * s
        return keys[-1][1], keys[-1][2]

    def heading(self, role, t):
        a = self.at(role, max(t - 0.15, 0))
        b = self.at(role, t + 0.15)
        dx, dz = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dz)
        return (dx / d, dz / d) if d > 0.05 else (1.0, 0.0)

    def foot(self, role, t, lead=0.55, y=BALL_Y):
        x, z = self.at(role, t)
        hx, hz = self.heading(role, t)
        return (x + hx * lead, y, z + hz * lead)

    def carrier(self, role, t):
        return any(kind == 'carry' and r == role and t0 - 0.01 <= t <= t1 + 0.01
                   for kind, r, _, t0, t1, _ in self.touches)

    # The scene

    def fill_carries(self):
        """The ball stays at the feet of whoever has it between two touches."""
        touches = sorted(self.touches, key=lambda tch: tch[3])
        filled = []
        if touches and touches[0][0] == 'pass' and touches[0][3] > 0.05:
            filled.append(('carry', touches[0][1], None, 0, touches[0][3], None))
        for here, after in zip(touches, touches[1:] + [None]):
            filled.append(here)
            if here[0] != 'pass' or after is None:
                continue
            holder, arrived, leaves = here[2], here[4], after[3]
            if after[1] == holder and after[0] == 'pass' and leaves > arrived + 0.05:
                filled.append(('carry', holder, None, arrived, leaves, None))
        if touches and touches[-1][0] == 'pass' and self.shot and self.shot[1] > touches[-1][4] + 0.05:
            filled.append(('carry', touches[-1][2], None, touches[-1][4], self.shot[1], None))
        self.touches = filled

    def build(self):
        self.fill_carries()
        if getattr(self, 'ball_start_at', None):
            self.ball_start = self.ball_start_at
        else:
            first_t = self.touches[0][3] if self.touches else 0
            kicker0 = self.touches[0][1] if self.touches else self.shot[0]
            self.ball_start = self.foot(kicker0, first_t)
        shot_t = self.shot[1] if self.shot else (self.foul[1] if self.foul else 4)
        duration = self.duration or shot_t + 2.8
        self.scene = None
        self.add_defenders()
        self.add_keeper()
        options = {k: v for k, v in self.options.items() if k in ('outcome_filters', 'result_scene', 'celebration')}
        scene = Scene(self.label, self.shell, self.script, duration, extras=self.extras(), **options)
        self.scene = scene
        scene.hud_extra = getattr(self, 'hud_extra', '')
        for role in getattr(self, 'small_boxes', ()):
            scene.small_boxes[role] = self.at(role, 0)
        for role in self.keys:
            scene.markers[role] = self.at(role, 0)
        scene.ball_start = self.ball_start
        for role in self.keys:
            if role == 'K':
                continue
            self.runs(role, until=shot_t if role in ('S', 'SO') else None)
        for kicker, t, kind in self.kicks:
            self.kick_clip(kicker, t, kind)
        self.ball_flights(shot_t)
        self.keeper_and_shot(shot_t)
        for role in getattr(self, 'wall', ()):
            scene.anim(role, shot_t - 0.15, 'F_JumpA', fade=0.1)
        if self.foul:
            self.foul_ending()
        self.cameras(shot_t)
        self.read_outs(shot_t)
        scene.end(duration)
        return scene

    def extras(self):
        """Team-mates and markers who fill the pitch: each role is cast from the team's formation."""
        if self.extra_roles is not None and not self.extra_roles:
            return []
        # The scene's own roles come first: those that the chance leaves empty get a footballer of the right side.
        out = [(role, 'All', 'All', 0) for role in ('I', 'P', 'S', 'IO', 'PO', 'SO') if role in self.keys]
        if self.extra_roles is not None:
            return out + list(self.extra_roles)
        for role, pos in (('A', 'Top'), ('B', 'SecondTop'), ('C', 'CenterMF'), ('D', 'RightSide'),
                          ('a', 'CenterBack'), ('b', 'CenterBack'), ('c', 'DeffensiveMF'), ('d', 'LastLine')):
            out.append((role, pos, pos, 0))
        return out

    def add_defenders(self):
        """Each marker keeps goal-side of his man, a step behind him in time."""
        for attacker, marker in MARKER.items():
            if attacker not in self.keys or marker in self.keys:
                continue
            keys = []
            for t, x, z in self.keys[attacker]:
                gx, gz = GOAL_X - x, -z * 0.25
                d = math.hypot(gx, gz) or 1
                keys.append((t, x + gx / d * 2.4, z + gz / d * 2.4 + (0.9 if z < 0 else -0.9)))
            self.keys[marker] = keys
        # Those whom nobody has placed cover the box and run with the play.
        shot_t = self.shot[1] if self.shot else 4
        ball_x = self.ball_start[0]
        spots = {'A': (ball_x - 6, -16), 'B': (ball_x - 2, 18), 'C': (ball_x - 14, -4), 'D': (ball_x - 20, 10),
                 'a': (44, -7), 'b': (45, 7), 'c': (38, 13), 'd': (40, -15)}
        for role, (x, z) in spots.items():
            if role in self.keys:
                continue
            if attacking(role):
                end = (min(x + 7 * shot_t * 0.7, 40), z * 0.8)
            else:
                end = (max(x - 2, 36), z * 0.7)
            self.keys[role] = [(0, x, z), (shot_t, end[0], end[1])]

    def add_keeper(self):
        if 'K' not in self.keys:
            self.keys['K'] = [(0, 51.2, 0)]

    def runs(self, role, until=None):
        scene = self.scene
        keys = self.keys[role]
        x0, z0 = keys[0][1], keys[0][2]
        goal_dir = (-1.0, 0.0) if not attacking(role) else (1.0, 0.0)
        if len(keys) == 1 or math.dist(keys[0][1:], keys[1][1:]) < 0.05:
            towards = getattr(self, 'facing', None) or (x0 + goal_dir[0], z0 + goal_dir[1])
            scene.face(role, (x0, z0), towards)
            scene.anim(role, 0.1, 'F_Stand')
        for (t0, xa, za), (t1, xb, zb) in zip(keys, keys[1:]):
            if until is not None and t0 >= until:
                break
            distance = math.dist((xa, za), (xb, zb))
            if distance < 0.05:
                continue
            speed = distance / max(t1 - t0, 0.05)
            clip = clip_for(speed, self.carrier(role, (t0 + t1) / 2))
            points = [(xa, 0, za), ((xa + xb) / 2, 0, (za + zb) / 2), (xb, 0, zb)]
            group = None
            in_foul = self.foul and role in (self.foul[0], MARKER[self.foul[0]])
            foul_scene = self.options.get('foul_scene')
            if in_foul and t0 >= self.foul[1] - 0.45:
                if foul_scene:
                    continue
                group = self.no_foul_group()
            scene.move(role, t0, t1, points, clip, group)
            if (t1, xb, zb) == keys[-1] and (until is None or t1 < until):
                stand_group = group
                if in_foul and t1 > self.foul[1] - 0.45:
                    if foul_scene:
                        continue
                    stand_group = self.no_foul_group()
                scene.anim(role, t1, 'F_Stand', stand_group, fade=0.3)

    def kick_clip(self, role, t, kind):
        self.scene.anim(role, max(t - KICK_LEAD, 0), KICKS.get(kind, 'F_PathRight'), fade=0.08,
                        extra=f'playSE="true" se="BALL_KICK_LOW" seWait="{KICK_LEAD}"')

    def ball_flights(self, shot_t):
        scene = self.scene
        for kind, role, receiver, t0, t1, style in self.touches:
            if kind == 'carry':
                points = [self.foot(role, t0 + (t1 - t0) * i / 6) for i in range(7)]
                group = self.pre_shot_group(t0)
                scene.ball(t0, t1, points, group)
            else:
                pass_kind, height = style
                p0 = self.foot(role, t0)
                end_y = height if height is not None else BALL_Y
                p1 = self.foot(receiver, t1, lead=0.45, y=end_y)
                group = self.pre_shot_group(t0)
                scene.ball(t0, t1, arc(p0, p1, PEAKS.get(pass_kind, 0.3)), group)

    def pre_shot_group(self, t):
        """The touches before the shot are shared, except those that a foul or a skill replaces."""
        if self.branch and t >= self.branch[1] - 0.01:
            return self.root_shot_group()
        if self.foul and t >= self.foul[1] - 0.01:
            return self.no_foul_group()
        return None

    def no_foul_group(self):
        if self.options.get('foul_scene'):
            return None
        if not hasattr(self, '_no_foul'):
            self._no_foul = self.scene.group('NoFoul', [dies('Fouled')])
        return self._no_foul

    def root_shot_group(self):
        if not hasattr(self, '_root_shot'):
            self._root_shot = self.scene.group('RootShot', [])
        return self._root_shot

    def keeper_and_shot(self, shot_t):
        scene = self.scene
        k0 = self.at('K', 0)
        scene.face('K', k0, (k0[0] - 1, k0[1]))
        scene.anim('K', 0.1, 'G_Ready')
        if not self.shot:
            return
        role, t, kind, side, heads = self.shot[:5]
        x, z = self.at(role, t)
        # The keeper steps across to face the shooter.
        kz = max(min(z * 0.18, 2.2), -2.2)
        scene.move('K', max(t - 1.6, 0.2), max(t - 0.6, 0.6),
                   [(k0[0], 0, k0[1]), (51.0, 0, (k0[1] + kz) / 2), (50.9, 0, kz)], 'F_Walk')
        scene.anim('K', max(t - 0.6, 0.6), 'G_Ready')
        goal_z = 2.6 * side if abs(z) < 12 else (-2.7 if z > 0 else 2.7)
        save_z = kz + (goal_z - kz) * 0.8
        parent = self.root_shot_group() if self.branch else None
        filters = self.options.get('outcome_filters')
        fouled = [dies('Fouled')] if self.foul else []
        endings = {
            'Goal': [] if filters else [survives('Goaled')],
            'Saved': [] if filters else [survives('ShotSaved')],
            'Blocked': [] if filters else [dies('Goaled'), dies('ShotSaved')] + fouled,
        }
        variants = [(None, kind, role, '')]
        if heads:
            variants = [([shot_is(heads)], 'head' if heads == 'Head' else 'diving', role, 'Header'),
                        ([shot_is_not('Head'), shot_is_not('DivingHead')], kind, role, 'Kick')]
        kickers = getattr(self, 'kickers', None)
        if kickers:
            variants = [([shot_is(shot_type)], kind, kicker, shot_type) for shot_type, (kicker, _) in kickers.items()]
            for shot_type, (kicker, at) in kickers.items():
                runup = scene.group('RunUp' + shot_type, [shot_is(shot_type)])
                bx, _, bz = self.ball_start
                scene.move(kicker, t - 1.0, t - 0.05, [(at[0], 0, at[1]), (bx - 1.0, 0, bz + 0.35)], 'F_Halfspeed',
                           runup)
        for name, conditions in endings.items():
            if filters and name == 'Blocked':
                continue
            ending = scene.group(name, conditions, parent)
            for shot_conditions, shot_kind, kicker, tag in variants:
                group = ending
                if shot_conditions:
                    group = scene.group(name + tag, shot_conditions, ending)
                outcome = {'Goal': 'Goaled', 'Saved': 'ShotSaved'}.get(name) if filters else None
                self.ending(name, kicker, t, shot_kind, group, outcome, goal_z, save_z, kz)
        if self.branch:
            self.branch_shot(goal_z, save_z, kz)

    def ending(self, name, role, t, kind, group, outcome, goal_z, save_z, kz):
        scene = self.scene
        head = kind in ('head', 'diving')
        p0 = self.foot(role, t, lead=0.5, y=1.9 if head else BALL_Y)
        if getattr(self, 'ball_start_at', None) and not head:
            p0 = self.ball_start
        curl = getattr(self, 'curl', None)
        flight = max(0.45, min(math.dist(p0, (GOAL_X, 1, goal_z)) / 26, 1.3))
        rise = 0.2 if head else 0.6
        marker = MARKER.get(role)
        scene.anim(role, max(t - KICK_LEAD, 0), KICKS[kind], group, outcome, fade=0.08,
                   extra=f'playSE="true" se="{SOUNDS.get(kind, "BALL_KICK_HIGH")}" seWait="{KICK_LEAD}"')
        if outcome != 'ShotSaved':
            # Where each ending filters its own triggers by the outcome, the goal's group lights the one spark.
            scene.shot_spark(t, p0, group)
        if name == 'Goal':
            net = (GOAL_X + 1.3, 0.9 + rise, goal_z)
            scene.ball(t, t + flight, arc(p0, net, curl or (0.3 if head else 0.5)) +
                       [(GOAL_X + 1.9, 0.25, goal_z * 1.04)], group, outcome)
            scene.move('K', t + 0.05, t + 0.6, [(50.9, 0, kz), (51.1, 0, kz + (save_z - kz) * 0.55)],
                       'G_JumpRight' if goal_z > kz else 'G_JumpLeft', group, outcome,
                       extra=self.reverse_dive(goal_z > kz))
            scene.sound(t + flight, 'BOOING_OR_CHEERING_FOR_GOAL', group, outcome)
            scene.anim(role, t + flight + 0.4, 'F_Joy', group, outcome, fade=0.3)
            if marker:
                scene.anim(marker, t + flight + 0.5, 'F_Decline', group, outcome, fade=0.4)
        elif name == 'Saved':
            palm = (GOAL_X - 0.9, 1.0 + rise * 0.5, save_z)
            away = (GOAL_X - 5, BALL_Y, save_z + (7 if save_z >= 0 else -7))
            scene.ball(t, t + flight * 1.4, arc(p0, palm, curl or 0.4) + [(GOAL_X - 2.5, 1.2, save_z * 1.3), away],
                       group, outcome)
            scene.move('K', t + 0.05, t + 0.55, [(50.9, 0, kz), (51.0, 0, save_z)],
                       'G_JumpRight' if save_z > kz else 'G_JumpLeft', group, outcome,
                       extra=self.reverse_dive(save_z > kz))
            scene.sound(t + flight * 0.9, 'SAVE', group, outcome)
            scene.sound(t + flight, 'BOOING_OR_CHEERING_FOR_SAVING', group, outcome)
            if self.slot('ShotSaved'):
                scene.commentary('S' if 'S' in self.keys else role, t + flight, 'ShotSaved', group, outcome)
        else:
            # The marker throws himself in the way.
            if marker and marker in self.keys:
                mx, mz = self.at(marker, max(t - 0.35, 0))
                bx, bz = p0[0] + 1.6, p0[2] + (goal_z - p0[2]) * 0.08
                scene.move(marker, max(t - 0.35, 0), t + 0.15, [(mx, 0, mz), (bx, 0, bz)], 'F_SlidingRight', group)
                block = (bx + 0.3, 0.35, bz)
            else:
                block = (p0[0] + 2, 0.4, p0[2])
            # Cleared to the far side: towards the finishing camera it would fill the picture.
            wide = (block[0] - 6, BALL_Y, block[2] + 9 * self.options.get('camera_side', 1))
            scene.ball(t, t + 0.9, [p0, block, ((block[0] + wide[0]) / 2, 0.9, (block[2] + wide[2]) / 2), wide],
                       group)
            # The block takes the attack's edge away.
            scene.rate_at(block, 0, group)
            for slot in ('ShotFailed', 'ShotCleared'):
                if self.slot(slot):
                    scene.commentary(role, t + 0.5, slot, group)
                    break

    def reverse_dive(self, to_the_right):
        return f'useReverseAnimation="true" revAnimationID="{"G_JumpLeft" if to_the_right else "G_JumpRight"}"'

    def branch_shot(self, goal_z, save_z, kz):
        """The skill's goal: the chosen attacker shoots at once; the switcher turns the normal ending off."""
        scene = self.scene
        scorer, t = self.branch
        group = scene.group('BranchShot', [], active=False)
        kind = 'diving' if scorer == 'A' else 'shot'
        p0 = self.foot(scorer, t, lead=0.5, y=0.6 if kind == 'diving' else BALL_Y)
        net = (GOAL_X + 1.3, 1.0, goal_z)
        flight = max(0.45, min(math.dist(p0, net) / 26, 1.2))
        scene.anim(scorer, max(t - KICK_LEAD, 0), KICKS[kind], group, fade=0.08,
                   extra=f'playSE="true" se="BALL_KICK_HIGH" seWait="{KICK_LEAD}"')
        scene.shot_spark(t, p0, group)
        scene.ball(t, t + flight, arc(p0, net, 0.4) + [(GOAL_X + 1.9, 0.25, goal_z)], group)
        scene.move('K', t + 0.05, t + 0.6, [(50.9, 0, kz), (51.1, 0, kz + (save_z - kz) * 0.5)],
                   'G_JumpRight' if goal_z > kz else 'G_JumpLeft', group, extra=self.reverse_dive(goal_z > kz))
        scene.anim(scorer, t + flight + 0.4, 'F_Joy', group, fade=0.3)
        scene.sound(t + flight, 'BOOING_OR_CHEERING_FOR_GOAL', group)
        scene.switchers.append('<node name="SkillShotBranch"><MoveTriggerSwitcher '
                               'eRootMoveTriggers="#Triggers/RootShot" eBrunchMoveTriggers="#Triggers/BranchShot"/></node>')

    def foul_ending(self):
        scene = self.scene
        victim, t = self.foul
        marker = MARKER[victim]
        group = None if self.options.get('foul_scene') else scene.group('Foul', [survives('Fouled')])
        vx, vz = self.at(victim, t)
        hx, hz = self.heading(victim, t)
        mx, mz = self.at(marker, t - 0.4)
        scene.move(marker, t - 0.45, t + 0.1, [(mx, 0, mz), (vx - hx * 0.4, 0, vz - hz * 0.4 + 0.5)], 'F_SlidingRight', group)
        scene.move(victim, t, t + 0.7, [(vx, 0, vz), (vx + hx * 1.8, 0, vz + hz * 1.8)], 'F_Trip', group)
        loose = (vx + hx * 5, BALL_Y, vz + hz * 5 + 1.5)
        scene.ball(t, t + 0.9, [self.foot(victim, t), ((vx + loose[0]) / 2, 0.5, (vz + loose[2]) / 2), loose], group)
        scene.sound(t + 0.5, 'WHISTLE', group)
        if self.slot('Fauled'):
            scene.commentary(victim, t + 0.6, 'Fauled', group)

    def slot(self, name):
        return name in self.lines

    def cameras(self, shot_t):
        """A broadcast view from the stand that follows the ball down the pitch, then a closer one for the finish."""
        scene = self.scene
        xs = [self.ball_start[0]] + [self.foot(r, t1)[0] for k, r, rec, t0, t1, s in self.touches if rec is None] + \
             [self.at(rec, t1)[0] for k, r, rec, t0, t1, s in self.touches if rec]
        x0 = self.ball_start[0]
        x1 = max(xs + [x0])
        z_side = -self.options.get('camera_side', 1)
        wide_end = shot_t - 0.7
        scene.camera(0, [(x0 - 10, 15, 44 * z_side), ((x0 + x1) / 2 - 8, 14, 42 * z_side), (x1 - 4, 13, 40 * z_side)],
                     max(wide_end, 0.5))
        if self.foul and not self.shot:
            vx, vz = self.at(self.foul[0], self.foul[1])
            scene.camera(wide_end, [(vx - 9, 3.4, vz + 12 * z_side), (vx - 7, 3, vz + 11 * z_side)], 3.0)
        if self.shot:
            role, t = self.shot[:2]
            sx, sz = self.at(role, t)
            near = (sx - 9, 3.2, sz + 12 * z_side)
            scene.camera(wide_end, [near, (sx - 6.5, 2.8, sz + 10.5 * z_side), (sx - 4.5, 2.6, sz + 9.5 * z_side)], 2.6, look='bound')
        # A kick after a foul is a branch of its chance: its first step is the kick's own, not the open play's.
        branch = ' e_IsBranchScene="true"' if self.first_step >= 11 else ''
        scene.trigger('Ball', f'<ShowSuccessRatioTrigger{branch}/>')

    def read_outs(self, shot_t):
        """Commentary lines, ability boards and skill boxes at each duel."""
        scene = self.scene
        if self.slot('Initiate'):
            scene.commentary(self.steps[0][0] if self.steps else 'S', 0.3, 'Initiate')
        passes = [tch for tch in self.touches if tch[0] == 'pass']
        if passes and self.slot('Receive1stPass') and len(passes) > 1:
            scene.commentary(passes[0][2], passes[0][4], 'Receive1stPass')
        if passes and self.slot('LastPass'):
            scene.commentary(passes[-1][1], passes[-1][3], 'LastPass')
        if passes and self.slot('ReceiveLastPass'):
            # Met first time, the ball is taken as it comes: the line says so before the shot's own line, which stays
            # up until the outcome's.
            at = passes[-1][4] + 0.1
            if self.shot:
                at = max(min(at, self.shot[1] - 0.8), passes[-1][3] + 0.5)
            scene.commentary(passes[-1][2], at, 'ReceiveLastPass')
        if self.shot and self.slot('Shot'):
            scene.commentary(self.shot[0], self.shot[1] - 0.2, 'Shot')
        for index, (attacker, defender, t) in enumerate(self.steps):
            step = self.first_step + index
            if attacker in self.keys or attacker == 'S':
                scene.board(attacker, max(t - 0.5, 0.2), step, True)
            if defender and (defender in self.keys):
                scene.board(defender, max(t - 0.4, 0.3), step, False)
            scene.skill_box(f'SkillOffense{step}', attacker, max(t - 0.5, 0.2), True)
            if defender:
                scene.skill_box(f'SkillDefense{step}', defender, max(t - 0.4, 0.3), False)
