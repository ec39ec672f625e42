#!/usr/bin/python3
"""Writes oversized input files into a folder: make_files.py FOLDER CASE
CASE history: 100,000 realistic weeks; language: a 50 MB language file;
line: a 10 MB single line in every data file."""
import os
import sys

folder, case = sys.argv[1], sys.argv[2]
os.makedirs(os.path.join(folder, "saved/backups"), exist_ok=True)
os.makedirs(os.path.join(folder, "languages"), exist_ok=True)
DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]


def write(name, text, raw=b""):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(text.encode("utf-16-le") + raw)


if case == "history":
    parts = ["$0.2\r\n"]
    for w in range(100000):
        parts.append("#%d\r\n" % (1 + 7 * w))
        for d, day in enumerate(DAYS):
            items = "Squat|3|10|slow\\Run|-1|5|park\\Press|4|8|bench" if d in (0, 2, 4) else ""
            diary = "Good session\x07legs tired" if d == 0 else ""
            parts.append("=%s\r\n%s\r\n%s\r\n" % (day, items, diary))
    write("saved/history.txt", "".join(parts))
elif case == "language":
    line = "[Zurir]\r\nHi1 = " + "Hello " * 10 + "\r\n"
    with open(os.path.join(folder, "languages/Big.txt"), "wb") as f:
        f.write(b"\xef\xbb\xbf\r\n")
        f.write((line * (50 * 1024 * 1024 // len(line))).encode("utf-8"))
elif case == "line":
    big = "x" * (5 * 1024 * 1024)  # 10 MB as UTF-16
    write("saved/exercises.txt", "$0.2\r\n" + big + "|3|10|" + big)
    write("saved/history.txt", "$0.2\r\n#" + big)
    write("saved/plan.txt", "$0.2\r\n=Monday\r\n" + big)
    write("saved/notes.txt", big)
    write("saved/profile.txt", "$0.2\r\n" + big + "\r\n" + big)
    write("tmp.txt", "$0.2" + big)
    with open(os.path.join(folder, "languages/Big.txt"), "wb") as f:
        f.write(b"[Zurir]\r\nHi1 = " + b"y" * (10 * 1024 * 1024))
