"""A crescendo over bars 1-4 of a melody and an accelerando over bars 5-8 of
track 1 (rests set up, then a series of tempos), made with sorvanta-cli and
read back from the .MID file by an independent reader (mido): velocities
rise note by note to exactly the To Value, tempo events step up at the
rests' times to exactly the last speed."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

try:
    import mido
except ImportError:
    # The reader is Debian's python3-mido; another python3 first on PATH may
    # not have it, so run again under the system's interpreter.
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

CLI = None
TITLE = "RAMPS"
QUARTER = 480  # ticks, the default ppqn
BAR = 4 * QUARTER


def record(note, octave, value, dynamics, bar):
    """One 27-byte track record: note 5, octave 1, value 10, adjustment 4,
    dynamics 3, bar 4, blank-padded."""
    return (note.ljust(5) + octave.ljust(1) + value.ljust(10) + "0".ljust(4) + dynamics.ljust(3)
            + str(bar).ljust(4)).encode("latin-1")


END = "END".ljust(27).encode("latin-1")
MELODY = ["C", "D", "E", "F", "G", "A", "B", "C"]


def linear(first, last, n):
    """first + (last - first) * k / (n - 1), an exact half rounded up."""
    return [first + ((last - first) * k * 2 + (n - 1)) // (2 * (n - 1)) for k in range(n)]


class RampsReadBack(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="sorvanta-ramps-")
        self.piece = os.path.join(self.scratch, TITLE + ".PCR")
        os.makedirs(self.piece)
        # Track 1: a whole rest a bar; track 2: a melody of quarters, dynamics 64.
        self.write_track(1, [record("R", "0", "w", "0", bar) for bar in range(1, 9)])
        self.write_track(2, [record(MELODY[i % 8], "4", "q", "64", i // 4 + 1) for i in range(32)])

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def write_track(self, track, records):
        with open(os.path.join(self.piece, "%s%02d" % (TITLE[:6], track)), "wb") as f:
            f.write(b"".join(records) + END)

    def edit(self, *args):
        result = subprocess.run([CLI, "edit", *args[:1], self.piece, *args[1:]], capture_output=True, text=True,
                                encoding="latin-1")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")

    def test_crescendo_and_accelerando_reach_their_to_values(self):
        self.edit("dynamics", "--tracks", "2", "--from", "1", "--to", "4", "--from-value", "40", "--to-value", "100")
        self.edit("tempo-rests", "--from-bar", "5", "--to-bar", "8", "--rest-value", "q", "--rests-per-bar", "4")
        self.edit("tempo-series", "--from", "5", "--to", "8", "--insert", "--from-value", "60", "--to-value", "120")
        made = subprocess.run([CLI, "midi", self.piece], capture_output=True, text=True, encoding="latin-1")
        self.assertEqual(made.returncode, 0, made.stderr)

        midi = mido.MidiFile(os.path.join(self.piece, TITLE + ".MID"))
        self.assertEqual(midi.ticks_per_beat, QUARTER)
        timelines = []
        for track in midi.tracks:
            now, events = 0, []
            for msg in track:
                now += msg.time
                events.append((now, msg))
            timelines.append(events)

        # The melody's velocities, note by note: sixteen steps from 40 to
        # exactly 100 over bars 1-4, then the 64 it had.
        velocities = [(now, msg.velocity) for events in timelines for now, msg in events
                      if msg.type == "note_on" and msg.velocity > 0]
        self.assertEqual(len(velocities), 32)
        self.assertEqual([now for now, _ in velocities], [k * QUARTER for k in range(32)])
        crescendo = [v for _, v in velocities[:16]]
        self.assertEqual(crescendo, linear(40, 100, 16))
        self.assertTrue(all(a < b for a, b in zip(crescendo, crescendo[1:])), crescendo)
        self.assertEqual(crescendo[-1], 100)
        self.assertEqual([v for _, v in velocities[16:]], [64] * 16)

        # A tempo event at each rest of bars 5-8, speeds rising step by step
        # to exactly 120 beats a minute.
        tempos = [(now, msg.tempo) for events in timelines for now, msg in events
                  if msg.type == "set_tempo" and now >= 4 * BAR]
        self.assertEqual([now for now, _ in tempos], [4 * BAR + k * QUARTER for k in range(16)])
        speeds = [round(mido.tempo2bpm(tempo)) for _, tempo in tempos]
        self.assertEqual(speeds, linear(60, 120, 16))
        self.assertTrue(all(a < b for a, b in zip(speeds, speeds[1:])), speeds)
        self.assertEqual(tempos[-1][1], 500000)


if __name__ == "__main__":
    CLI = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
