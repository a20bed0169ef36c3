"""Writes MIDI files from fixture pieces with sorvanta-cli and reads them back
with an independent reader (mido), checking every track's notes, tempos,
meters and pedals at their absolute times; renders one with timidity."""

import array
import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave

try:
    import mido
except ImportError:
    # The reader is Debian's python3-mido; another python3 first on PATH may
    # not have it, so run again under the system's interpreter.
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

CLI = None
DATA = None


def timeline(track):
    """The track's events as (absolute time, what) tuples."""
    events = []
    now = 0
    for msg in track:
        now += msg.time
        if msg.type == "note_on" and msg.velocity > 0:
            events.append((now, "on", msg.note, msg.velocity))
        elif msg.type in ("note_on", "note_off"):
            events.append((now, "off", msg.note))
        elif msg.type == "control_change":
            events.append((now, "cc", msg.control, msg.value))
        elif msg.type == "program_change":
            events.append((now, "program", msg.program))
        elif msg.type == "set_tempo":
            events.append((now, "tempo", msg.tempo))
        elif msg.type == "time_signature":
            events.append((now, "meter", msg.numerator, msg.denominator))
        elif msg.type == "sysex":
            events.append((now, "sysex", tuple(msg.data)))
        elif msg.type in ("copyright", "text"):
            events.append((now, msg.type, msg.text))
        elif msg.type == "end_of_track":
            events.append((now, "end"))
        else:
            events.append((now, msg.type))
    return events


def notes(*played):
    """(start, key, velocity, length) notes as on/off events."""
    events = []
    for start, key, velocity, length in played:
        events.append((start, "on", key, velocity))
        events.append((start + length, "off", key))
    return events


SETUP = [(0, "cc", 121, 0), (0, "cc", 7, 127), (0, "cc", 91, 32), (0, "program", 0),
         (0, "copyright", "Copyright \u00a9 "), (0, "text", "Little sonata in C"),
         (0, "text", "This file was created using the program 'Sorvanta'")]

SONATA_TRACK1 = [(0, "meter", 3, 4), (0, "tempo", 500000), (2880, "tempo", 1000000), (5760, "end")]
SONATA_TRACK2 = notes((0, 72, 80, 480), (480, 74, 70, 240), (720, 76, 70, 240), (960, 77, 75, 480),
                      (1440, 79, 90, 720), (2160, 81, 85, 240), (2400, 79, 60, 160), (2560, 78, 60, 160),
                      (2720, 79, 60, 160), (2880, 78, 60, 960), (4320, 76, 50, 1440)) + [(5760, "end")]
SONATA_TRACK3 = notes((0, 48, 60, 1440), (1440, 43, 55, 960), (2880, 50, 50, 480), (3360, 50, 50, 480),
                      (3840, 50, 50, 480), (4320, 48, 65, 1440)) + [(5760, "end")]
# SUSON while down lifts and presses again; the second SUSOF writes nothing;
# the pedal still down at the end is let go there.
SONATA_TRACK16 = [(0, "cc", 64, 127), (1440, "cc", 64, 0), (1440, "cc", 64, 127), (2880, "cc", 64, 0),
                  (4320, "cc", 64, 127), (5760, "cc", 64, 0), (5760, "end")]


class MidiReadBack(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="sorvanta-midi-")
        for name in ("SONATA", "UNEVEN", "NEARLY"):
            shutil.copytree(os.path.join(DATA, "midi", name + ".PCR"), os.path.join(self.scratch, name + ".PCR"))

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def piece(self, name):
        return os.path.join(self.scratch, name + ".PCR")

    def midi_file(self, name):
        return os.path.join(self.piece(name), name + ".MID")

    def run_cli(self, *args):
        return subprocess.run([CLI, *args], capture_output=True, text=True, encoding="latin-1")

    def make(self, name, *flags, expect=0):
        result = self.run_cli("midi", self.piece(name), *flags)
        self.assertEqual(result.returncode, expect, result.stderr)
        return result

    def read(self, name):
        return mido.MidiFile(self.midi_file(name))

    def test_every_track_holds_the_music_at_its_times(self):
        piece_files = {}
        for name in os.listdir(self.piece("SONATA")):
            with open(os.path.join(self.piece("SONATA"), name), "rb") as f:
                piece_files[name] = f.read()
        self.make("SONATA")
        midi = self.read("SONATA")
        self.assertEqual((midi.type, midi.ticks_per_beat, len(midi.tracks)), (1, 480, 4))
        # The first chunk has the set-up events and the piece tempo, but no
        # 4/4 since track 1 starts with its own meter.
        self.assertEqual(timeline(midi.tracks[0]), SETUP + [(0, "tempo", 600000)] + SONATA_TRACK1)
        self.assertEqual(timeline(midi.tracks[1]), SONATA_TRACK2)
        self.assertEqual(timeline(midi.tracks[2]), SONATA_TRACK3)
        self.assertEqual(timeline(midi.tracks[3]), SONATA_TRACK16)
        self.assertAlmostEqual(midi.length, 9.0)
        with open(self.midi_file("SONATA"), "rb") as f:
            self.assertEqual(f.read()[-10:], b"\x1a" * 10)
        # Only the .MID file is new; the header and track files are as they were.
        for name, content in piece_files.items():
            with open(os.path.join(self.piece("SONATA"), name), "rb") as f:
                self.assertEqual(f.read(), content, name)
        self.assertEqual(sorted(os.listdir(self.piece("SONATA"))), sorted(list(piece_files) + ["SONATA.MID"]))

    def test_a_piece_without_its_header_file_takes_the_defaults(self):
        os.remove(os.path.join(self.piece("SONATA"), "SONATA.PCR"))
        self.make("SONATA")
        events = timeline(self.read("SONATA").tracks[0])
        self.assertNotIn((0, "text", "Little sonata in C"), events)
        self.assertIn((0, "tempo", 1000000), events)  # a tempo of 60
        self.assertFalse(os.path.exists(os.path.join(self.piece("SONATA"), "SONATA.PCR")))

    def test_timidity_renders_audio_of_the_pieces_length(self):
        if shutil.which("timidity") is None:
            self.skipTest("timidity is not installed, so the audio length cannot be checked")
        self.make("SONATA")
        wav = os.path.join(self.scratch, "sonata.wav")
        rendered = subprocess.run(["timidity", "-Ow", "-o", wav, self.midi_file("SONATA")], capture_output=True)
        self.assertEqual(rendered.returncode, 0, rendered.stdout + rendered.stderr)
        with wave.open(wav) as audio:
            self.assertEqual(audio.getsampwidth(), 2)
            rate, channels = audio.getframerate(), audio.getnchannels()
            samples = array.array("h", audio.readframes(audio.getnframes()))

        def peak(start, end):
            return max(abs(s) for s in samples[int(start * rate) * channels:int(end * rate) * channels])

        # Two bars of 3/4 at 120 and two at 60: the music lasts 9 seconds; the
        # renderer adds a release tail of silence after the last note.
        seconds = len(samples) / channels / rate
        self.assertGreaterEqual(seconds, 9.0)
        self.assertLess(seconds, 12.0)
        self.assertGreater(peak(8.5, 9.0), 10 * peak(9.5, seconds))

    def test_an_unbalanced_piece_is_refused_and_the_older_file_stays(self):
        older = b"MThd older file that must survive"
        with open(self.midi_file("UNEVEN"), "wb") as f:
            f.write(older)
        before = os.stat(self.midi_file("UNEVEN"))
        result = self.make("UNEVEN", expect=1)
        self.assertIn("Tracks out of balance", result.stderr)
        with open(self.midi_file("UNEVEN"), "rb") as f:
            self.assertEqual(f.read(), older)
        self.assertEqual(os.stat(self.midi_file("UNEVEN")).st_mtime_ns, before.st_mtime_ns)
        self.assertEqual(sorted(os.listdir(self.piece("UNEVEN"))), ["UNEVEN.MID", "UNEVEN.PCR", "UNEVEN02", "UNEVEN03"])

    def test_a_small_difference_is_spread_over_the_short_tracks_rests(self):
        self.make("NEARLY")
        midi = self.read("NEARLY")
        # Track 16 was 5 ticks short: its first rest takes them all, so the
        # pedal goes up 5 ticks later and the track ends with the others.
        self.assertEqual(timeline(midi.tracks[2]), [(0, "cc", 64, 127), (965, "cc", 64, 0), (1920, "end")])
        self.assertEqual(timeline(midi.tracks[0])[-1], (1920, "end"))

    def test_modified_file_silences_suppressed_tracks_and_always_writes_the_defaults(self):
        self.make("SONATA", "--modified", "--suppress", "3,16")
        midi = self.read("SONATA")
        self.assertEqual(len(midi.tracks), 4)
        self.assertEqual(timeline(midi.tracks[0]),
                         SETUP + [(0, "meter", 4, 4), (0, "tempo", 600000)] + SONATA_TRACK1)
        self.assertEqual(timeline(midi.tracks[1]), SONATA_TRACK2)
        self.assertEqual(timeline(midi.tracks[2]), [(5760, "end")])
        self.assertEqual(timeline(midi.tracks[3]), [(5760, "end")])

    def test_settings_of_the_previous_file_are_offered_again(self):
        copyright = "(c) " + "Sorvanta example " * 8 + "\u00e9t\u00e9"
        self.assertGreater(len(copyright), 127)  # a two-byte length
        self.make("SONATA", "--patch", "41", "--volume", "90", "--reverb", "10", "--copyright", copyright,
                  "--title", "Second title")
        self.make("SONATA")
        events = timeline(self.read("SONATA").tracks[0])
        self.assertEqual(events[:6], [(0, "cc", 121, 0), (0, "cc", 7, 90), (0, "cc", 91, 10), (0, "program", 40),
                                      (0, "copyright", copyright), (0, "text", "Little sonata in C")])

    def test_active_sense_chunk_runs_to_the_end_of_the_piece(self):
        self.make("SONATA", "--active-sense", "600")
        # mido refuses the active-sensing byte inside a system-exclusive
        # event, so this chunk is read with midicsv, the other reader at hand.
        listing = subprocess.run(["midicsv", self.midi_file("SONATA")], capture_output=True, text=True,
                                 encoding="latin-1")
        self.assertEqual(listing.returncode, 0, listing.stderr)
        records = [[field.strip() for field in line.split(",")] for line in listing.stdout.splitlines()]
        self.assertEqual(records[0], ["0", "0", "Header", "1", "5", "480"])
        chunk = [r[1:] for r in records if r[0] == "5"]
        expected = ([["0", "Start_track"]] +
                    [[str(t), "System_exclusive", "2", "254", "247"] for t in range(0, 5760, 600)] +
                    [["5760", "End_track"]])
        self.assertEqual(chunk, expected)
        self.assertEqual([r[1:3] for r in records if r[0] == "4"][-1], ["5760", "End_track"])

    def test_output_option_writes_elsewhere_and_leaves_the_pieces_file(self):
        older = b"MThd older file that must survive"
        with open(self.midi_file("SONATA"), "wb") as f:
            f.write(older)
        piped = subprocess.run([CLI, "midi", "--patch=5", "-o", "-", self.piece("SONATA")], capture_output=True)
        self.assertEqual(piped.returncode, 0, piped.stderr)
        self.assertEqual(piped.stderr, b"")
        midi = mido.MidiFile(file=io.BytesIO(piped.stdout))
        self.assertIn((0, "program", 4), timeline(midi.tracks[0]))
        self.assertEqual(timeline(midi.tracks[1]), SONATA_TRACK2)

        elsewhere = os.path.join(self.scratch, "copy.mid")
        for args in (["-o", elsewhere, self.piece("SONATA"), "--patch", "5"],
                     ["--output=" + elsewhere, "--patch", "5", "--", self.piece("SONATA")]):
            with self.subTest(args=args):
                result = self.run_cli("midi", *args)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, elsewhere + "\n")
                with open(elsewhere, "rb") as f:
                    self.assertEqual(f.read(), piped.stdout)
        with open(self.midi_file("SONATA"), "rb") as f:
            self.assertEqual(f.read(), older)

        unwritable = os.path.join(self.scratch, "no-such-directory", "x.mid")
        result = self.run_cli("midi", "-o", unwritable, self.piece("SONATA"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("No such file or directory", result.stderr)

    def test_values_the_dialog_refuses_write_nothing(self):
        for flags in (["--patch", "0"], ["--volume", "128"], ["--reverb", "200"], ["--active-sense", "0"],
                      ["--active-sense", "40000"]):
            with self.subTest(flags=flags):
                result = self.make("SONATA", *flags, expect=2)
                self.assertIn(flags[0], result.stderr)
                self.assertFalse(os.path.exists(self.midi_file("SONATA")))

    def test_command_line_mistakes_are_usage_errors(self):
        for args in (["midi", self.piece("SONATA"), "--suppress", "3"],
                     ["midi", self.piece("SONATA"), "--modified", "--suppress", "17"],
                     ["midi", self.piece("SONATA"), "--modified", "--suppress", "2,,3"],
                     ["midi", self.piece("SONATA"), "--patch"],
                     ["midi", self.piece("SONATA"), "--loud"],
                     ["midi", os.path.join(self.scratch, "NOWHERE")],
                     ["balance", self.piece("SONATA"), "--suppress", "0"]):
            with self.subTest(args=args[2:]):
                result = self.run_cli(*args)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertTrue(result.stderr.startswith("sorvanta-cli: "), result.stderr)
        self.assertFalse(os.path.exists(self.midi_file("SONATA")))

    def test_balance_command_prints_each_tracks_length(self):
        result = self.run_cli("balance", self.piece("SONATA"))
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        self.assertEqual(lines[0], "Track 1: 5760 ticks")
        self.assertEqual(lines[3], "Track 4: 0 ticks")
        self.assertEqual(lines[15], "Track 16: 5760 ticks")
        self.assertEqual(lines[16:], ["Tracks are in balance"])

        result = self.run_cli("balance", self.piece("UNEVEN"))
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout.splitlines()[1:3], ["Track 2: 1920 ticks", "Track 3: 1900 ticks"])
        self.assertEqual(result.stdout.splitlines()[-1], "Tracks out of balance")

        result = self.run_cli("balance", self.piece("UNEVEN"), "--suppress", "3")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines()[2], "Track 3: 0 ticks")
        self.assertFalse(os.path.exists(self.midi_file("UNEVEN")))


if __name__ == "__main__":
    CLI, DATA = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
