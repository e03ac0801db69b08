#!/usr/bin/env python3
"""A clip of two sentences with a pause between them is heard as the one text it says.

    test_voicecheck.py PACK

Joins two of the pack's clips with a second of silence and hears the result with a grammar
that holds the joined text but neither half alone, as the pack's grammar holds whole texts.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import voicecheck  # noqa: E402


def main():
    pack = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        parts = []
        for i, clip in enumerate(["Restaurant/s65welldone.mp3", "Restaurant/s65good.mp3"]):
            wav = os.path.join(folder, f"part{i}.wav")
            subprocess.run(["sox", "-R", os.path.join(pack, clip), "-r", "16000", "-c", "1",
                            "-b", "16", wav], check=True)
            parts.append(wav)
        pause = os.path.join(folder, "pause.wav")
        subprocess.run(["sox", "-n", "-r", "16000", "-c", "1", "-b", "16", pause, "trim", "0",
                        "1.0"], check=True)
        joined = os.path.join(folder, "joined.wav")
        subprocess.run(["sox", parts[0], pause, parts[1], joined], check=True)
        phrases = {"well done good", "no no no", "that's me the lion"}
        gram, dictionary = voicecheck.write_grammar(folder, "joined", phrases,
                                                    voicecheck.load_dict())
        heard = voicecheck.hear(joined, folder, gram, dictionary)
    if heard != "well done good":
        print(f"voicecheck test: \"Well done!\", a pause, \"Good!\" heard as \"{heard}\"")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
