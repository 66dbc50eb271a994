#!/usr/bin/env python3
"""Records tests/replays/level-N.txt by playing the level headless.

    scripts/make-replay.py N            reads scripts/replays/level-N.plan if there is one
    scripts/make-replay.py N --naive    plays without the plan and writes nothing: exits 0
                                        if that wins the level, 1 if it can't

The hero holds Right and swings every 12 frames from the level's first frame. Where it
stalls against a wall or dies in a pit, the recorder jumps, earlier at each try, and plays
on; held up by an enemy it keeps swinging a while first. It ends 60 frames into the win
panel with a click on Next, and notes the coins the level had taken by then. A plan adds what this can't find by itself, one step a line
(# starts a comment):

    120 stop           at frame 120: stop, go, back, halt, jump or next (see ACTIONS)
    x 52.8 ride Ferry1 once the hero's x reaches 52.8, wait there for the platform
                       Ferry1 (its object name in the level), ride it to its far end and
                       walk off it; a lift (vertical) it boards at its low end and
                       leaves at its top
    x 19 jump          jump once the hero's x reaches 19 (a hop the search can't time, or
                       a climb onto a ledge the hero would walk under)
    x 74 wait 120      once the hero's x reaches 74, let go of Right for 120 frames (a
                       door rising, a blade to let pass)
    x 160 back 40      once the hero's x reaches 160, hold Left for 40 frames, then Right
                       again (into a secret behind the hero, back to a side path)
    x 96 turn 40       once the hero's x reaches 96, turn to face left and stand so for 40
                       frames, then go on right (a lever behind: the swing pulls it)
    x 30.5 lift Lift1  once the hero's x reaches 30.5, wait there for the vertical
                       platform Lift1 to come down, step on, ride it to its top and walk
                       off it to the right

The x steps come in the order the hero reaches them.

Every step is found by playing the level up to it, so the recording is exact for the build
it was made with; rerun it after tuning changes.
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
# The release build's game, or the one CAVEKEY_BINARY names (a test run of another build).
BINARY = pathlib.Path(os.environ.get("CAVEKEY_BINARY", ROOT / "build" / "release" / "cavekey"))
SWING_EVERY = 12
# A tap of Left this long turns the hero round and barely moves him.
TURN_FRAMES = 4
SEED = 1
ACTIONS = {
    "jump": ["key space press"],
    "stop": ["key Right up"],
    "go": ["key Left up", "key Right down"],
    "back": ["key Right up", "key Left down"],
    "halt": ["key Left up", "key Right up"],
    "next": ["click NextButton"],
}


def script_text(events, swing_until):
    lines = [(0, "key Right down")]
    lines += [(f, "key q press") for f in range(0, swing_until, SWING_EVERY)]
    lines += events
    lines.sort(key=lambda e: e[0])
    return "".join(f"{frame} {verb}\n" for frame, verb in lines)


def play(level, events, frames, swing_until, folder):
    """Plays the level with these events; yields, every other frame, (frame, hero x, hero y,
    win panel shown, failed panel shown, chest x, {level object name: x} but beaten enemies,
    {level object name: y})."""
    script = folder / "script.txt"
    script.write_text(script_text(events, swing_until))
    trace = folder / "trace.jsonl"
    save = folder / "save"
    subprocess.run(["rm", "-rf", str(save)], check=True)
    prefix = f"/Levels/level-{level}/"
    subprocess.run([str(BINARY), "--headless", "--level", str(level), "--frames", str(frames), "--script",
                    str(script), "--save-dir", str(save), "--seed", str(SEED), "--no-sound", "--trace", str(trace),
                    "--trace-every", "2", "--log", str(folder / "log.txt")] + traced_paths(level),
                   check=True, stdout=subprocess.DEVNULL)
    with trace.open() as lines:
        for line in lines:
            dump = json.loads(line)
            x, y, won, failed, chest, placed, heights = None, None, False, False, None, {}, {}
            for o in dump["objects"]:
                # A beaten enemy lies where it fell and holds up no one.
                dead = any(c.get("isDead") for c in o["components"].values())
                if o["path"].startswith(prefix) and not dead:
                    placed[o["path"][len(prefix):]] = o["position"][0]
                    heights[o["path"][len(prefix):]] = o["position"][1]
                # A moving platform carries the hero as its child.
                if o["path"].endswith("/Hero") and "CharacterManager" in o["components"]:
                    x, y = o["position"][0], o["position"][1]
                elif o["path"] == prefix + "Chest":
                    chest = o["position"][0]
                elif o["path"] == "/Canvas/WinPanel":
                    won = o["active"]
                elif o["path"] == "/Canvas/FailedPanel":
                    failed = o["active"]
            yield dump["frame"], x, y, won, failed, chest, placed, heights


def traced_paths(level):
    """The trace options for only what the search reads: the level's enemies, its chest,
    its moving platforms (one carries the hero as its child) and the ones the plan rides,
    with all they hold; the hero (under /Heroes, or at the root once off a platform), the
    panels and the coin count, without their children."""
    scene = json.loads((ROOT / "content" / "game.scene.json").read_text())
    level_map = json.loads((ROOT / "content" / scene["levels"]["files"][level - 1]).read_text())
    platforms = {o["name"] for layer in level_map["layers"] for o in layer.get("objects", [])
                 if (o.get("class") or o.get("type")) == "MovingPlatform"}
    prefix = f"/Levels/level-{level}/"
    under = [prefix + name for name in ["Enemy", "Chest"] + sorted(platforms | RIDDEN)]
    objects = ["/Heroes/Hero", "/Hero", "/Canvas/WinPanel", "/Canvas/FailedPanel", "/GameManager"]
    return [arg for path in under for arg in ("--trace-only", path)] + \
        [arg for path in objects for arg in ("--trace-object", path)]


# The platforms the plan rides, and the last runs played: the game plays the same script
# the same way every time, so a search that comes back to a run it has just played (a jump
# it can't move earlier) reads it again.
RIDDEN = set()
PLAYED = {}
KEPT_RUNS = 4


def samples(level, events, frames, swing_until, folder):
    key = (script_text(events, swing_until), frames)
    if key not in PLAYED:
        if len(PLAYED) >= KEPT_RUNS:
            del PLAYED[next(iter(PLAYED))]
        PLAYED[key] = replayed(level, events, frames, swing_until, folder)
    return PLAYED[key]


def replayed(level, events, frames, swing_until, folder):
    # A trace line now and then comes out garbled on a busy machine: play that run again.
    for _ in range(3):
        try:
            return list(play(level, events, frames, swing_until, folder))
        except json.JSONDecodeError as fault:
            print(f"unreadable trace ({fault}): playing it again")
    sys.exit("the trace came out unreadable three times")


def first_problem(run, after):
    """The first death or stall after a frame: ("dead"|"stall"|"won", frame, index)."""
    for i, (f, x, y, won, failed, *_) in enumerate(run):
        if f <= after:
            continue
        if won:
            return "won", f, i
        if failed:
            return "dead", f, i
        # No headway over 30 frames (15 samples) while holding Right: a wall.
        if i >= 15 and run[i - 15][0] > after and x is not None and run[i - 15][1] is not None \
                and x - run[i - 15][1] < 0.3:
            # The walk-in through the cave door is slow too: a win ahead ends it.
            for j in range(i, len(run)):
                if run[j][3]:
                    return "won", run[j][0], j
            return "stall", f, i
    return None, None, None


def grounded_before(run, index):
    """The last sample before index where the hero stood still in y (on the ground)."""
    for i in range(index - 1, 1, -1):
        if run[i][2] is not None and run[i - 1][2] is not None and abs(run[i][2] - run[i - 1][2]) < 0.01:
            return i
    return 0


def first_sample(level, events, name, after, test, axis, horizon, folder):
    """The first traced frame after `after` where test(sample, the platform's coordinate
    a sample earlier) holds; axis 6 follows the platform's x, 7 its y."""
    previous = None
    run = samples(level, events, after + horizon, after + horizon, folder)
    for r in run:
        if r[4]:
            sys.exit(f"{name}: the hero died at frame {r[0]} (x {r[1]})")
        if r[0] > after and name in r[axis] and r[1] is not None and previous is not None and test(r, previous):
            return r[0]
        previous = r[axis].get(name)
    sys.exit(f"{name}: never came by after frame {after}")


def ride(level, events, run, reach, name, folder):
    """Stops at run[reach], boards the platform at its near end, rides, and walks off at
    its far end. Returns the frame the hero walks on from."""
    stop = run[reach][0]
    events.append((stop, "key Right up"))
    xs = [r[6][name] for r in run if name in r[6]]
    if not xs:
        sys.exit(f"the level has no object named {name}")
    if max(xs) - min(xs) < 0.05:
        return lift(level, events, run, stop, name, folder)
    near, far = min(xs), max(xs)
    # A lift: where it goes is its y, and the hero boards at the end at his own height.
    lift = far - near < 0.1
    axis = 7 if lift else 6

    def first(after, test):
        return first_sample(level, events, name, after, test, 6, 1200, folder)

    if lift:
        ys = [r[7][name] for r in run if name in r[7]]
        low, high = min(ys), max(ys)
        down = abs(run[reach][2] - high) < abs(run[reach][2] - low)
        # Step on as it comes to the hero's end and turns; stand on its middle; step off
        # where it turns at the other end.
        if down:
            board = first(stop + 4, lambda r, before: before < r[7][name] and r[7][name] >= high - 0.3)
        else:
            board = first(stop + 4, lambda r, before: before > r[7][name] and r[7][name] <= low + 0.3)
        events.append((board, "key Right down"))
        on = first(board, lambda r, before: r[1] >= r[6][name] - 0.2)
        events.append((on, "key Right up"))
        off = first(on, (lambda r, before: r[7][name] <= low + 0.05) if down else
                    (lambda r, before: r[7][name] >= high - 0.05))
        events.append((off, "key Right down"))
        print(f"ride {name}: stop {stop}, board {board}, on {on}, off {off}")
        return off
    # Set off while it comes in to the near end, so the hero steps on as it arrives.
    board = first(stop + 4, lambda r, before: before > r[6][name] and r[6][name] <= near + 0.3)
    events.append((board, "key Right down"))
    on = first(board, lambda r, before: r[1] >= r[6][name] - 0.2)
    events.append((on, "key Right up"))
    off = first(on, lambda r, before: r[6][name] >= far - 0.1)
    events.append((off, "key Right down"))
    print(f"ride {name}: stop {stop}, board {board}, on {on}, off {off}")
    return off


def lift(level, events, run, reach, name, folder):
    """Stops at run[reach], steps onto the vertical platform as it comes down to its low
    end, stands on it to its top and walks off to the right. Returns the frame the hero
    walks on from."""
    stop = run[reach][0]
    events.append((stop, "key Right up"))
    ys = [r[7][name] for r in run if name in r[7]]
    if not ys:
        sys.exit(f"the level has no object named {name}")
    low = min(ys)

    def first(after, test):
        return first_sample(level, events, name, after, test, 7, 1800, folder)

    # Set off as it comes down the last stretch, so the hero steps on as it turns.
    board = first(stop + 4, lambda r, before: before > r[7][name] and r[7][name] <= low + 0.4)
    events.append((board, "key Right down"))
    on = first(board, lambda r, before: r[1] >= r[6][name] - 0.5 and abs(r[2] - 0.75 - r[7][name] - 0.25) < 0.1)
    events.append((on, "key Right up"))
    top = first(on, lambda r, before: r[7][name] < before)
    events.append((top - 2, "key Right down"))
    print(f"lift {name}: stop {stop}, board {board}, on {on}, off {top - 2}")
    return top - 2


def coins_at_win(trace):
    """The coins the level had taken when its win panel showed (Next banks them)."""
    with trace.open() as lines:
        for line in lines:
            dump = json.loads(line)
            state = {o["path"]: o for o in dump["objects"]}
            if state["/Canvas/WinPanel"]["active"]:
                return state["/GameManager"]["components"]["GameManager"]["coinCounter"]
    sys.exit("the win panel never showed")


def read_plan(lines):
    """The fixed events ("FRAME ACTION") and the steps the hero's x sets off ("x X ride
    PLATFORM", "x X lift PLATFORM", "x X jump", "x X wait FRAMES", "x X back FRAMES", "x X turn FRAMES")
    of a plan."""
    events, steps = [], []
    for number, line in enumerate(lines, 1):
        words = line.split("#")[0].split()
        if len(words) == 2 and words[0].isdigit() and words[1] in ACTIONS:
            events += [(int(words[0]), verb) for verb in ACTIONS[words[1]]]
        elif len(words) == 4 and words[0] == "x" and words[2] == "ride":
            steps.append((float(words[1]), "ride", words[3]))
        elif len(words) == 3 and words[0] == "x" and words[2] == "jump":
            steps.append((float(words[1]), "jump", None))
        elif len(words) == 4 and words[0] == "x" and words[2] == "lift":
            steps.append((float(words[1]), "lift", words[3]))
        elif len(words) == 4 and words[0] == "x" and words[2] in ("wait", "back", "turn") and words[3].isdigit():
            steps.append((float(words[1]), words[2], int(words[3])))
        elif words:
            sys.exit(f"plan line {number}: {line.strip()!r} is none of 'FRAME ACTION', 'x X ride PLATFORM',"
                     " 'x X lift PLATFORM', 'x X jump', 'x X wait FRAMES', 'x X back FRAMES', 'x X turn FRAMES'")
    return events, steps


def take_step(level, events, run, reach, step, folder):
    """Plays one x step from run[reach]; returns the frame the search goes on from."""
    _, kind, arg = step
    frame = run[reach][0]
    if kind == "ride":
        return ride(level, events, run, reach, arg, folder)
    if kind == "lift":
        return lift(level, events, run, reach, arg, folder)
    if kind == "jump":
        events.append((frame, "key space press"))
        print(f"jump at frame {frame} (x {run[reach][1]:.2f})")
        return frame
    if kind in ("back", "turn"):
        # Back walks left the whole time; turn taps Left to face round and stands.
        let_go = frame + (arg if kind == "back" else TURN_FRAMES)
        events += [(frame, "key Right up"), (frame, "key Left down"), (let_go, "key Left up"),
                   (frame + arg, "key Right down")]
        print(f"{kind} at frame {frame} (x {run[reach][1]:.2f}) for {arg} frames")
        return frame + arg
    events += [(frame, "key Right up"), (frame + arg, "key Right down")]
    print(f"wait at frame {frame} (x {run[reach][1]:.2f}) for {arg} frames")
    return frame + arg


def main():
    level = int(sys.argv[1])
    naive = sys.argv[2:] == ["--naive"]
    if sys.argv[2:] and not naive:
        sys.exit("usage: make-replay.py N [--naive]")
    plan_file = ROOT / "scripts" / "replays" / f"level-{level}.plan"
    plan = plan_file.read_text().splitlines() if plan_file.exists() and not naive else []
    events, steps = read_plan(plan)
    RIDDEN.update(arg for _, kind, arg in steps if kind == "ride")
    cursor, tries, fights = 0, {}, 0
    with tempfile.TemporaryDirectory() as tmp:
        folder = pathlib.Path(tmp)
        for _ in range(80):
            run = samples(level, events, cursor + 1500, cursor + 1500, folder)
            kind, frame, index = first_problem(run, cursor)
            if steps:
                at = steps[0][0]
                reach = next((i for i, r in enumerate(run) if r[0] > cursor and r[1] is not None and r[1] >= at), None)
                if reach is not None and (index is None or reach <= index):
                    cursor = take_step(level, events, run, reach, steps.pop(0), folder)
                    continue
            if kind == "won":
                events.append((frame + 60, "click NextButton"))
                end_frame = frame + 60
                break
            if kind is None:
                sys.exit(f"nothing happens after frame {cursor}: {run[-1][:6]}")
            # Jump a little before the wall, or from the last ground before the fall.
            at = index if kind == "stall" else grounded_before(run, index)
            spot = run[at][0]
            tries[spot] = tries.get(spot, 0) + 1
            # Against a wall the hero stands on the ground: jump there; before a pit, jump
            # earlier at each try.
            jump = spot + 2 * (tries[spot] - 1) if kind == "stall" else max(cursor + 1, spot - 4 * tries[spot])
            x, chest = run[index][1], run[index][5]
            enemies = [ex for n, ex in run[index][6].items() if n.startswith("Enemy") and "Point" not in n
                       and "/" not in n]
            fights = fights + 1 if kind == "stall" and any(abs(ex - x) < 2.5 for ex in enemies) else 0
            if 0 < fights <= 6:
                # Held up by an enemy: keep swinging at it rather than jump over it.
                print(f"fight at frame {frame} (x {x:.2f})")
                cursor = frame + 30
                continue
            if kind == "stall" and chest is not None and abs(chest - x) < 1.5:
                # Against the chest: wait for the key to rise out of it, then jump through it.
                jump = run[index][0] + 50 + 6 * tries[spot]
            print(f"{kind} at frame {frame} (x {run[index][1]:.2f}): jump at {jump}")
            events = [e for e in events if not (e[1] == "key space press" and e[0] > cursor and e[0] >= jump - 2)]
            events.append((jump, "key space press"))
            cursor = max(0, jump - 1) if tries[spot] < 4 else spot
        else:
            sys.exit("gave up")
        if naive:
            print(f"the naive plan wins level {level} at frame {end_frame}")
            return
        end = end_frame + 30
        # Played afresh: the coins are read from this run's trace file.
        list(play(level, events, end, end_frame, folder))
        coins = coins_at_win(folder / "trace.jsonl")
    out = ROOT / "tests" / "replays" / f"level-{level}.txt"
    out.write_text(f"# Wins level {level} from a fresh save with the first hero (made by scripts/make-replay.py"
                   f" {level}).\n# coins {coins}\n" + script_text(events, end_frame))
    print(f"wrote {out.relative_to(ROOT)}: {end} frames, {coins} coins")


main()
