#!/usr/bin/env python3
"""The browser's copy of the asset pack: smaller, and split into parts that load when needed.

    webpack.py --pack build/assets --manifests tools/assetgen/manifests --out build-web [--jobs N]

Writes, under OUT:
  webpack/files/PATH  every file of the pack, converted where no one can see or hear it:
                      pictures quantised (pngquant), speech mono at a voice bit rate, other
                      sounds mono, music at a modest bit rate; a conversion that does not make a
                      file smaller keeps the original
  webpack/core/PATH   what the home screen and the loading screen need (the page's preloaded
                      data file is made from it); webpack/core.stamp changes when it does
  parts/NAME.data     each part: the files under one folder, end to end
  parts.json          {"version", "parts": [{"name", "folder", "url", "size", "files":
                      [[PATH, OFFSET, LENGTH], ...]}]}, the page's list of parts
Only files whose source changed are converted again. Fails when a listed folder or file is
missing from the pack.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

# Bumped when a conversion below changes, so that every file is converted again.
CONVERSIONS = "1"

# The parts, each a folder loaded when a scene that reads it is first opened (and in the
# background after start-up, in this order: the map first, then the games as the map shows
# them). Everything else is the core.
PARTS = [
    "ChooseGameLayer/",
    "publicAudio/english/",
    "s184chooseClothes/",
    "s185swimming/",
    "s186icecream/",
    "s187spider/",
    "s188supermarket/",
    "s189sandbeach/",
    "Restaurant/",
    "Word/",
    "winGame/",
]
# Files inside a part's folder that a scene outside it draws: the level map's home button.
CORE_FILES = [
    "s184chooseClothes/image/home_back_bg.png",
    "s184chooseClothes/image/home_back.png",
]

SPEECH = ["-m", "m", "-b", "32", "--resample", "22.05"]
EFFECT = ["-m", "m", "-b", "48"]
MUSIC_QUALITY = "0"  # Vorbis quality 0: about 64 kbit/s


def sound_kinds(manifests):
    """PATH -> 'speak', 'sound' or 'music', from the manifests' entries."""
    kinds = {}
    for name in sorted(os.listdir(manifests)):
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(manifests, name), encoding="utf-8") as f:
            for line in f:
                m = re.match(r"(speak|sound|music)\s+(\S+)", line)
                if m:
                    kinds[m.group(2)] = m.group(1)
    return kinds


def run(cmd):
    return subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)


def convert(src, dst, kind):
    """Writes dst from src; the smaller of the conversion and the original is kept."""
    ext = os.path.splitext(src)[1].lower()
    tmp = dst + ".tmp" + ext  # sox goes by the extension
    if ext == ".png":
        # 98 and 99: the result would be larger or worse than asked; the original stays.
        r = run(["pngquant", "--quality=65-95", "--speed", "3", "--strip", "--skip-if-larger",
                 "--force", "--output", tmp, src])
        if r.returncode not in (0, 98, 99):
            raise RuntimeError(f"pngquant {src}: {r.stderr.strip()}")
    elif ext == ".mp3":
        r = run(["lame", "--quiet", "--mp3input"] + (SPEECH if kind == "speak" else EFFECT) +
                [src, tmp])
        if r.returncode:
            raise RuntimeError(f"lame {src}: {r.stderr.strip()}")
    elif ext == ".ogg":
        r = run(["sox", src, "-C", MUSIC_QUALITY, tmp])
        if r.returncode:
            raise RuntimeError(f"sox {src}: {r.stderr.strip()}")
    if os.path.exists(tmp) and os.path.getsize(tmp) < os.path.getsize(src):
        os.replace(tmp, dst)
    else:
        if os.path.exists(tmp):
            os.remove(tmp)
        shutil.copyfile(src, dst)


def part_of(path):
    if path in CORE_FILES:
        return None
    for folder in PARTS:
        if path.startswith(folder):
            return folder
    return None


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--pack", required=True)
    ap.add_argument("--manifests", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    args = ap.parse_args()

    pack = os.path.abspath(args.pack)
    out = os.path.abspath(args.out)
    files_dir = os.path.join(out, "webpack", "files")
    paths = sorted(os.path.relpath(os.path.join(d, f), pack)
                   for d, _, names in os.walk(pack) for f in names)
    missing = [p for p in PARTS if not any(x.startswith(p) for x in paths)]
    missing += [f for f in CORE_FILES if f not in paths]
    if missing:
        sys.exit(f"webpack: not in the pack {pack}: {', '.join(missing)}")

    # Conversions, each only when its source or the conversions changed.
    stamp_file = os.path.join(out, "webpack", "conversions")
    os.makedirs(files_dir, exist_ok=True)
    stale = not os.path.exists(stamp_file) or open(stamp_file).read() != CONVERSIONS
    kinds = sound_kinds(args.manifests)
    todo = []
    for p in paths:
        src, dst = os.path.join(pack, p), os.path.join(files_dir, p)
        if stale or not os.path.exists(dst) or os.path.getmtime(dst) < os.path.getmtime(src):
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            todo.append((src, dst, kinds.get(p, "sound")))
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        for f in [pool.submit(convert, *t) for t in todo]:
            f.result()
    with open(stamp_file, "w") as f:
        f.write(CONVERSIONS)

    # The core as a folder of hard links, made again from the list each time.
    core = os.path.join(out, "webpack", "core")
    shutil.rmtree(core, ignore_errors=True)
    core_hash = hashlib.sha256()
    for p in paths:
        if part_of(p) is None:
            os.makedirs(os.path.dirname(os.path.join(core, p)), exist_ok=True)
            os.link(os.path.join(files_dir, p), os.path.join(core, p))
            with open(os.path.join(files_dir, p), "rb") as f:
                core_hash.update(p.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    write_if_changed(os.path.join(out, "webpack", "core.stamp"), core_hash.hexdigest().encode())

    # The parts, end to end; the version names everything in the list.
    os.makedirs(os.path.join(out, "parts"), exist_ok=True)
    listing = []
    version = hashlib.sha256(core_hash.digest())
    for folder in PARTS:
        name = folder.rstrip("/").replace("/", "-")
        data = bytearray()
        entries = []
        for p in paths:
            if part_of(p) == folder:
                with open(os.path.join(files_dir, p), "rb") as f:
                    body = f.read()
                entries.append([p, len(data), len(body)])
                data += body
        digest = hashlib.sha256(data).hexdigest()
        version.update(digest.encode())
        write_if_changed(os.path.join(out, "parts", name + ".data"), bytes(data))
        listing.append({"name": name, "folder": folder, "url": f"parts/{name}.data?v={digest[:12]}",
                        "size": len(data), "files": entries})
    # Parts no longer listed (a folder renamed or merged) go, with their compressed copies.
    made = {e["name"] + ".data" for e in listing}
    for old in os.listdir(os.path.join(out, "parts")):
        if old.split(".data")[0] + ".data" not in made:
            os.remove(os.path.join(out, "parts", old))
    text = json.dumps({"version": version.hexdigest()[:16], "parts": listing}, indent=1)
    write_if_changed(os.path.join(out, "parts.json"), (text + "\n").encode())
    core_bytes = sum(os.path.getsize(os.path.join(core, p)) for p in paths if part_of(p) is None)
    print(f"webpack: {len(todo)} converted, core {core_bytes} bytes, "
          f"{len(PARTS)} parts {sum(e['size'] for e in listing)} bytes")


if __name__ == "__main__":
    main()
