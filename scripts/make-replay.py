#!/usr/bin/env python3
"""Records tests/replays/level-N.txt from a plan, by playing the level headless.

    scripts/make-replay.py N            reads scripts/replays/level-N.plan

The hero holds Right and swings every 12 frames from the level's first frame. Each plan
line names when (the first frame the hero's x reaches a value, or a number of frames
after the step before) and what:

    x 11.2 jump        press Jump once the hero's x reaches 11.2
    +30 stop           let go of Right 30 frames later (go holds it again)
    x 40 back          walk left (go walks right again)
    win next           click Next 60 frames after the win panel shows

Steps with an x trigger play the level up to that point to find the frame, so the
recording stays exact for the build it was made with; rerun it after tuning changes.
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
    """Plays the level with these events; yields (frame, hero x, win panel shown) per frame."""
    script = folder / "script.txt"
    script.write_text(script_text(events, swing_until))
    trace = folder / "trace.jsonl"
    save = folder / "save"
    subprocess.run(["rm", "-rf", str(save)], check=True)
    subprocess.run([str(BINARY), "--headless", "--level", str(level), "--frames", str(frames), "--script",
                    str(script), "--save-dir", str(save), "--seed", str(SEED), "--no-sound", "--trace", str(trace), "--trace-every", "2",
                    "--log", str(folder / "log.txt")], check=True, stdout=subprocess.DEVNULL)
    with trace.open() as lines:
        for line in lines:
            dump = json.loads(line)
            x, y, won, failed, chest = None, None, False, False, None
            for o in dump["objects"]:
                if o["path"] == "/Heroes/Hero":
                    x, y = o["position"][0], o["position"][1]
                elif o["path"] == f"/Levels/level-{level}/Chest":
                    chest = o["position"][0]
                elif o["path"] == "/Canvas/WinPanel":
                    won = o["active"]
                elif o["path"] == "/Canvas/FailedPanel":
                    failed = o["active"]
            yield dump["frame"], x, y, won, failed, chest


def samples(level, events, frames, swing_until, folder):
    return list(play(level, events, frames, swing_until, folder))


def first_problem(run, after):
    """The first death or stall after a frame: ("dead"|"stall"|"won", frame, index)."""
    for i, (f, x, y, won, failed, chest) in enumerate(run):
        if f <= after:
            continue
        if won:
            return "won", f, i
        if failed:
            return "dead", f, i
        # No headway over 30 frames (15 samples) while holding Right: a wall.
        if i >= 15 and run[i - 15][0] > after and x is not None and run[i - 15][1] is not None \
                and x - run[i - 15][1] < 0.3:
            return "stall", f, i
    return None, None, None


def grounded_before(run, index):
    """The last sample before index where the hero stood still in y (on the ground)."""
    for i in range(index - 1, 1, -1):
        if run[i][2] is not None and run[i - 1][2] is not None and abs(run[i][2] - run[i - 1][2]) < 0.01:
            return i
    return 0


def main():
    level = int(sys.argv[1])
    plan_file = ROOT / "scripts" / "replays" / f"level-{level}.plan"
    plan = plan_file.read_text().splitlines() if plan_file.exists() else []
    # Fixed events: "FRAME ACTION" lines of the plan (stops and the like).
    events = []
    for line in plan:
        line = line.split("#")[0].strip()
        if line:
            frame, action = line.split()
            events += [(int(frame), verb) for verb in ACTIONS[action]]
    cursor, tries = 0, {}
    with tempfile.TemporaryDirectory() as tmp:
        folder = pathlib.Path(tmp)
        for _ in range(80):
            run = samples(level, events, cursor + 1500, cursor + 1500, folder)
            kind, frame, index = first_problem(run, cursor)
            if kind == "won":
                events.append((frame + 60, "click NextButton"))
                end_frame = frame + 60
                break
            if kind is None:
                sys.exit(f"nothing happens after frame {cursor}: {run[-1]}")
            # Jump a little before the wall, or from the last ground before the fall.
            at = index if kind == "stall" else grounded_before(run, index)
            spot = run[at][0]
            tries[spot] = tries.get(spot, 0) + 1
            # Against a wall the hero stands on the ground: jump there; before a pit, jump
            # earlier at each try.
            jump = spot + 2 * (tries[spot] - 1) if kind == "stall" else max(cursor + 1, spot - 4 * tries[spot])
            x, chest = run[index][1], run[index][5]
            if kind == "stall" and chest is not None and abs(chest - x) < 1.5:
                # Against the chest: wait for the key to rise out of it, then jump through it.
                jump = run[index][0] + 50 + 6 * tries[spot]
            print(f"{kind} at frame {frame} (x {run[index][1]:.2f}): jump at {jump}")
            events = [e for e in events if not (e[1] == "key space press" and e[0] > cursor and e[0] >= jump - 2)]
            events.append((jump, "key space press"))
            cursor = max(0, jump - 1) if tries[spot] < 4 else spot
        else:
            sys.exit("gave up")
        end = end_frame + 30
        samples(level, events, end, end_frame, folder)
        stored = json.loads((folder / "save" / "settings.json").read_text())
    banked = stored.get("coin_counter_pref", 0)
    out = ROOT / "tests" / "replays" / f"level-{level}.txt"
    out.write_text(f"# Wins level {level} from a fresh save with the first hero (made by scripts/make-replay.py"
                   f" {level}).\n# banks {banked}\n" + script_text(events, end_frame))
    print(f"wrote {out.relative_to(ROOT)}: {end} frames, {banked} coins banked")


main()
