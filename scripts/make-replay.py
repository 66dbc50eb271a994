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

The x steps come in the order the hero reaches them.

Every step is found by playing the level up to it, so the recording is exact for the build
it was made with; rerun it after tuning changes.
"""
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
BINARY = ROOT / "build" / "release" / "cavekey"
SWING_EVERY = 12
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
    # Only what the search reads: the level (the hero rides its platforms), the hero (under
    # /Heroes, or at the root once off a platform), the panels.
    only = [prefix, "/Hero", "/Canvas/WinPanel", "/Canvas/FailedPanel", "/GameManager"]
    subprocess.run([str(BINARY), "--headless", "--level", str(level), "--frames", str(frames), "--script",
                    str(script), "--save-dir", str(save), "--seed", str(SEED), "--no-sound", "--trace", str(trace),
                    "--trace-every", "2", "--log", str(folder / "log.txt")] +
                   [arg for path in only for arg in ("--trace-only", path)], check=True, stdout=subprocess.DEVNULL)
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


def samples(level, events, frames, swing_until, folder):
    return list(play(level, events, frames, swing_until, folder))


def first_problem(run, after):
    """The first death or stall after a frame: ("dead"|"stall"|"won", frame, index)."""
    for i, (f, x, y, won, failed, chest, placed, _) in enumerate(run):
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


def watch(level, events, folder, name, along, after, test, horizon):
    """The first frame after `after` where test(sample, the platform's previous x or y) holds;
    `along` picks the samples' x (6) or y (7) of the level's objects."""
    previous = None
    for r in samples(level, events, after + horizon, after + horizon, folder):
        if r[4]:
            sys.exit(f"{name}: the hero died at frame {r[0]} (x {r[1]})")
        if r[0] > after and name in r[along] and r[1] is not None and previous is not None and test(r, previous):
            return r[0]
        previous = r[along].get(name)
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

    def first(after, test):
        return watch(level, events, folder, name, 6, after, test, 1200)

    # Set off while it comes in to the near end, so the hero steps on as it arrives.
    board = first(stop + 4, lambda r, before: before > r[6][name] and r[6][name] <= near + 0.3)
    events.append((board, "key Right down"))
    on = first(board, lambda r, before: r[1] >= r[6][name] - 0.2)
    events.append((on, "key Right up"))
    off = first(on, lambda r, before: r[6][name] >= far - 0.1)
    events.append((off, "key Right down"))
    print(f"ride {name}: stop {stop}, board {board}, on {on}, off {off}")
    return off


def lift(level, events, run, stop, name, folder):
    """Waits beside a lift for it to come down, steps on at its low end, rides it up and
    walks off at its top. Returns the frame the hero walks on from."""
    ys = [r[7][name] for r in run if name in r[7]]
    low, high, x = min(ys), max(ys), run[-1][6][name]

    def first(after, test):
        return watch(level, events, folder, name, 7, after, test, 1800)

    # Set off as it comes down to its low end, so the hero steps on as it arrives.
    board = first(stop + 4, lambda r, before: before > r[7][name] and r[7][name] <= low + 0.4)
    events.append((board, "key Right down"))
    on = first(board, lambda r, before: r[1] >= x - 0.4)
    events.append((on, "key Right up"))
    off = first(on, lambda r, before: r[7][name] >= high - 0.05)
    events.append((off, "key Right down"))
    print(f"lift {name}: stop {stop}, board {board}, on {on}, off {off}")
    return off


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
    PLATFORM", "x X jump", "x X wait FRAMES") of a plan."""
    events, steps = [], []
    for number, line in enumerate(lines, 1):
        words = line.split("#")[0].split()
        if len(words) == 2 and words[0].isdigit() and words[1] in ACTIONS:
            events += [(int(words[0]), verb) for verb in ACTIONS[words[1]]]
        elif len(words) == 4 and words[0] == "x" and words[2] == "ride":
            steps.append((float(words[1]), "ride", words[3]))
        elif len(words) == 3 and words[0] == "x" and words[2] == "jump":
            steps.append((float(words[1]), "jump", None))
        elif len(words) == 4 and words[0] == "x" and words[2] == "wait" and words[3].isdigit():
            steps.append((float(words[1]), "wait", int(words[3])))
        elif words:
            sys.exit(f"plan line {number}: {line.strip()!r} is none of 'FRAME ACTION', 'x X ride PLATFORM',"
                     " 'x X jump', 'x X wait FRAMES'")
    return events, steps


def take_step(level, events, run, reach, step, folder):
    """Plays one x step from run[reach]; returns the frame the search goes on from."""
    _, kind, arg = step
    frame = run[reach][0]
    if kind == "ride":
        return ride(level, events, run, reach, arg, folder)
    if kind == "jump":
        events.append((frame, "key space press"))
        print(f"jump at frame {frame} (x {run[reach][1]:.2f})")
        return frame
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
        samples(level, events, end, end_frame, folder)
        coins = coins_at_win(folder / "trace.jsonl")
    out = ROOT / "tests" / "replays" / f"level-{level}.txt"
    out.write_text(f"# Wins level {level} from a fresh save with the first hero (made by scripts/make-replay.py"
                   f" {level}).\n# coins {coins}\n" + script_text(events, end_frame))
    print(f"wrote {out.relative_to(ROOT)}: {end} frames, {coins} coins")


main()
