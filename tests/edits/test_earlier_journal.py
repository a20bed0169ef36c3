"""A piece whose journal an earlier version of the program wrote (entries of
the form before the current one): its edit is still undone and redone byte
for byte, and one cut short by a crash is still finished when the piece is
opened. The fixture is PRELUDE.PCR with items 3-4 of track 2 deleted by that
version's `sorvanta-cli edit delete-items`; the golden PRELUDE.PCR holds the
track as it was before."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI = None
DATA = None
TRACK = "PRELUD02"
STATE_OFFSET = len("SORVANTA EDIT 2\n")


class EarlierJournal(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="sorvanta-earlier-journal-")
        self.piece = os.path.join(self.scratch, "PRELUDE.PCR")
        shutil.copytree(os.path.join(DATA, "journal-v2", "PRELUDE.PCR"), self.piece)
        self.after = self.read(TRACK)
        with open(os.path.join(DATA, "golden", "PRELUDE.PCR", TRACK), "rb") as f:
            self.before = f.read()

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def read(self, name):
        with open(os.path.join(self.piece, name), "rb") as f:
            return f.read()

    def write(self, name, data, offset=None):
        path = os.path.join(self.piece, name)
        with open(path, "r+b" if offset is not None else "wb") as f:
            if offset is not None:
                f.seek(offset)
            f.write(data)

    def run_cli(self, *args):
        return subprocess.run([CLI, *args, self.piece], capture_output=True, text=True)

    def test_its_edit_is_undone_and_redone_byte_for_byte(self):
        undone = self.run_cli("undo")
        self.assertEqual(undone.returncode, 0, undone.stderr)
        self.assertEqual(self.read(TRACK), self.before)
        redone = self.run_cli("redo")
        self.assertEqual(redone.returncode, 0, redone.stderr)
        self.assertEqual(self.read(TRACK), self.after)

    def test_an_edit_cut_short_is_finished_on_open(self):
        # Killed after the entry was written and before the track was: the
        # entry says Committed and the track file holds the old records.
        self.write(os.path.join(".journal", "ahead"), b"C", STATE_OFFSET)
        self.write(TRACK, self.before)
        recalc = self.run_cli("recalc")
        self.assertEqual(recalc.returncode, 0, recalc.stderr)
        self.assertIn("Track 2: 16 items", recalc.stdout)
        self.assertEqual(self.read(TRACK), self.after)

    def test_a_torn_entry_is_not_replayed(self):
        # The same, with a record byte of the entry as if half written: its
        # check no longer holds, so the track is left as found.
        self.write(os.path.join(".journal", "ahead"), b"C", STATE_OFFSET)
        entry = self.read(os.path.join(".journal", "ahead"))
        self.write(os.path.join(".journal", "ahead"), b"Z", entry.index(b"end\n") + 4)
        self.write(TRACK, self.before)
        recalc = self.run_cli("recalc")
        self.assertEqual(recalc.returncode, 0, recalc.stderr)
        self.assertIn("Track 2: 18 items", recalc.stdout)
        self.assertEqual(self.read(TRACK), self.before)


if __name__ == "__main__":
    CLI = sys.argv[1]
    DATA = sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
