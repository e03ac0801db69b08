#!/usr/bin/env python3
"""Can a listener tell which word each clip of the pack says?

Every `speak` line of the manifests names a clip and its text. pocketsphinx (US English model)
hears each clip with a closed vocabulary: first the pack's own texts, then the same with common
English words added as distractors. Prints the share recognised in each case and the clips that
were misheard; exits 1 when a share is under its threshold.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

MODEL = "/usr/share/pocketsphinx/model/en-us/en-us"
DICT = "/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict"
# Frames of silence (10 ms each) that end an utterance: longer than any clip of the pack.
KEEP_WHOLE_FRAMES = 6000


def words_of(text):
    return re.findall(r"[a-z']+", text.lower().replace("’", "'"))


def normal(text):
    return " ".join(words_of(text))


def speak_lines(manifests):
    clips = []
    for name in sorted(os.listdir(manifests)):
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(manifests, name), encoding="utf-8") as f:
            for line in f:
                m = re.match(r'speak\s+(\S+)\s+"([^"]*)"', line)
                if m:
                    clips.append((m.group(1), m.group(2)))
    return clips


def load_dict():
    entries = {}
    with open(DICT, encoding="utf-8") as f:
        for line in f:
            word = line.split(" ", 1)[0]
            entries.setdefault(re.sub(r"\(\d+\)$", "", word), []).append(line)
    return entries


def write_grammar(folder, name, phrases, entries):
    words = sorted({w for p in phrases for w in p.split()})
    dict_path = os.path.join(folder, name + ".dict")
    with open(dict_path, "w", encoding="utf-8") as f:
        for w in words:
            f.writelines(entries[w])
    gram_path = os.path.join(folder, name + ".gram")
    with open(gram_path, "w", encoding="utf-8") as f:
        f.write("#JSGF V1.0;\ngrammar pack;\npublic <utt> = " + " | ".join(sorted(phrases)) + ";\n")
    return gram_path, dict_path


def hear(clip, folder, gram, dictionary):
    wav = os.path.join(folder, re.sub(r"[^A-Za-z0-9]", "_", clip) + ".wav")
    if not os.path.exists(wav):
        subprocess.run(["sox", "-R", clip, "-r", "16000", "-c", "1", "-b", "16", wav], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # One utterance per clip: the recogniser would otherwise end one at half a second of
    # silence and match each part against whole texts, so a pause between two sentences of
    # one clip would count as misheard.
    out = subprocess.run(["pocketsphinx_continuous", "-infile", wav, "-jsgf", gram, "-dict",
                          dictionary, "-hmm", MODEL, "-logfn", os.devnull,
                          "-vad_postspeech", str(KEEP_WHOLE_FRAMES)],
                         capture_output=True, text=True)
    return normal(out.stdout)


def check(name, clips, phrases, entries, pack, folder):
    gram, dictionary = write_grammar(folder, name, phrases, entries)
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        heard = list(pool.map(lambda c: hear(os.path.join(pack, c[0]), folder, gram, dictionary),
                              clips))
    missed = [(c, t, h) for (c, t), h in zip(clips, heard) if h != normal(t)]
    share = 1 - len(missed) / len(clips)
    print(f"voicecheck: {name}: {len(clips) - len(missed)} of {len(clips)} clips recognised "
          f"({share:.1%})")
    for clip, text, got in missed:
        print(f"  {clip}: says \"{text}\", heard \"{got}\"")
    return share


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--pack", required=True, help="the generated asset pack")
    ap.add_argument("--manifests", required=True, help="the generator's manifests folder")
    ap.add_argument("--common", required=True, help="common English words, one a line")
    ap.add_argument("--own", type=float, default=0.97, help="least share with the pack's texts")
    ap.add_argument("--distractors", type=float, default=0.85,
                    help="least share with the common words added")
    args = ap.parse_args()

    clips = speak_lines(args.manifests)
    if not clips:
        print("voicecheck: no spoken clips in the manifests")
        return 1
    entries = load_dict()
    unknown = sorted({w for _, t in clips for w in words_of(t) if w not in entries})
    if unknown:
        print("voicecheck: words the recogniser's dictionary lacks (their clips count as misheard): "
              + " ".join(unknown))
    own = {normal(t) for _, t in clips if all(w in entries for w in words_of(t))}
    with open(args.common, encoding="utf-8") as f:
        common = {w for w in (line.strip().lower() for line in f) if w in entries}
    with tempfile.TemporaryDirectory() as folder:
        a = check("pack texts", clips, own, entries, args.pack, folder)
        b = check(f"pack texts and {len(common)} common words", clips, own | common, entries,
                  args.pack, folder)
    ok = a >= args.own and b >= args.distractors
    if not ok:
        print(f"voicecheck: below the thresholds ({args.own:.0%} and {args.distractors:.0%})")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
