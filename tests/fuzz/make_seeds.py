#!/usr/bin/env python3
"""Builds the seed corpus of every fuzz target from real files.

usage: make_seeds.py SORVANTA_CLI DATA_DIR OUT_DIR

The header and track files are those of the sample and test pieces and the
damaged-input corpus; the .MID files are made by sorvanta-cli from the test
pieces; the settings, note values and command-line values are a few of the
kind users write. Each target gets its own folder OUT_DIR/<target>.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

cli, data, out = sys.argv[1], sys.argv[2], sys.argv[3]


def put(target, name, data_bytes):
    folder = os.path.join(out, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data_bytes)


def pieces():
    """Every piece directory under the data folder: (name, path)."""
    for root, dirs, _ in os.walk(data):
        for d in dirs:
            if d.endswith(".PCR"):
                yield os.path.relpath(os.path.join(root, d), data).replace(os.sep, "_"), os.path.join(root, d)


def read(path):
    with open(path, "rb") as f:
        return f.read()


work = tempfile.mkdtemp(prefix="sorvanta-seeds-")
os.environ["SORVANTA_PROFILE"] = os.path.join(work, "sorvanta.ini")
try:
    for name, piece in pieces():
        copy = os.path.join(work, os.path.basename(piece))
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(piece, copy)
        title = os.path.basename(piece)[:-4]
        # A header file made from the track files when the piece has none.
        subprocess.run([cli, "recalc", copy], capture_output=True)
        for flags in ([], ["--active-sense"], ["--modified", "--patch", "41", "--copyright", "(c) 2026"]):
            subprocess.run([cli, "midi", copy] + flags, capture_output=True)
            midi = os.path.join(copy, title + ".MID")
            if os.path.exists(midi):
                put("fuzz_previous_midi", name + "-" + "-".join(f.strip("-") for f in flags), read(midi))
        files = {}
        for entry in sorted(os.listdir(copy)):
            path = os.path.join(copy, entry)
            if entry == os.path.basename(piece):
                put("fuzz_header_file", name, read(path))
                files[0] = read(path)
            elif entry[-2:].isdigit() and not entry.endswith(".MID"):
                put("fuzz_track_file", name + "-" + entry, read(path))
                records = read(path)
                files[int(entry[-2:])] = records
                for i in range(0, len(records), 27):
                    put("fuzz_compile_item", "%s-%s-%d" % (name, entry, i // 27), b"\x03" + records[i:i + 27])
        # The whole piece directory in one input: a file number, a length, the bytes.
        for flags in (0, 1, 2):
            blob = bytes([flags])
            for number, content in sorted(files.items()):
                content = content[:0xFFFF]
                blob += struct.pack(">BH", number, len(content)) + content
            put("fuzz_make_midi", "%s-%d" % (name, flags), blob)
finally:
    shutil.rmtree(work, ignore_errors=True)

for i, text in enumerate([b"q", b"h.", b"q3", b"hq", b"e..", b"wwww", b"s5", b"t", b"x", b"qqq.3"]):
    put("fuzz_compile_item", "value-%d" % i, b"\x83" + text)
settings = [
    b"[sorvanta]\nFile Path=/home/me/music\nFile1=/home/me/music/A.PCR/A.PCR\nResolution= 0\n",
    b"; mine\r\n[other]\r\nk=v\r\n[sorvanta]\r\nNts=2000\r\nTracks=16\r\n",
    b"[sorvanta]\nNts=100\r\n[x]\rlast",
]
for i, text in enumerate(settings):
    put("fuzz_settings", "ini-%d" % i, text + b"\x00" + b"1234")
for i, words in enumerate([[b"P.PCR", b"--patch", b"41", b"--volume=100"], [b"-m", b"P.PCR", b"--active-sense", b"518"],
                           [b"P.PCR", b"--", b"-x"], [b"12abc"], [b"1e308"], [b" 5"], [b"+7"], [b"-3.5"]]):
    put("fuzz_cli_values", "words-%d" % i, b"\x00".join(words))
