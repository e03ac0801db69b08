#!/usr/bin/env python3
"""The page's offline copy and web app manifest, after each link of the page.

    offline.py --web web/ --out build-web/ --assetgen PATH

Writes OUT/sw.js from web/sw.js with the build's version (a hash of every file it caches) and
the list of those files: the page, its code, the core data file, parts.json and each part; copies
the manifest; draws the icons with assetgen from web/icon.txt.
"""
import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

PAGE = ["./", "index.html", "seaside.js", "seaside.wasm", "seaside.data", "parts.json",
        "manifest.webmanifest", "icon-192.png", "icon-512.png"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--web", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--assetgen", required=True)
    args = ap.parse_args()
    out = args.out

    shutil.copyfile(os.path.join(args.web, "manifest.webmanifest"),
                    os.path.join(out, "manifest.webmanifest"))
    with tempfile.TemporaryDirectory() as tmp:
        os.mkdir(os.path.join(tmp, "m"))
        shutil.copyfile(os.path.join(args.web, "icon.txt"), os.path.join(tmp, "m", "icon.txt"))
        r = subprocess.run([args.assetgen, "--manifests", os.path.join(tmp, "m"), "--out", out,
                            "--stamps", os.path.join(out, "icon-stamps"), "--strict"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if r.returncode:
            sys.exit(f"offline.py: the icons: {r.stderr.strip()}")

    with open(os.path.join(out, "parts.json"), encoding="utf-8") as f:
        parts = [p["url"] for p in json.load(f)["parts"]]
    version = hashlib.sha256()
    for name in PAGE[1:]:
        with open(os.path.join(out, name), "rb") as f:
            version.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    for url in parts:
        version.update(url.encode())  # each part's URL carries its own hash
    with open(os.path.join(args.web, "sw.js"), encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@VERSION@", version.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(PAGE + parts))
    with open(os.path.join(out, "sw.js.tmp"), "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(os.path.join(out, "sw.js.tmp"), os.path.join(out, "sw.js"))


if __name__ == "__main__":
    main()
