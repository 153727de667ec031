#!/usr/bin/env python3
"""Renders recipes and scores to assets/Audio and prints what each file measures."""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from itertools import accumulate, repeat
from pathlib import Path

sys.dont_write_bytecode = True

import score
import sheets
import synth
from synth import RATE

HERE = Path(__file__).resolve().parent
AUDIO = HERE.parent.parent / "assets" / "Audio"
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")

LEVELS = {"Ambience": -29, "Interface": -23, "Music": -19}  # Decibels, of the loudest moment.
DEFAULT_LEVEL = -21
MOMENT = int(0.2 * RATE)
PEAK_CEILING = 10 ** (-3 / 20)  # Leaves room for the encoder's overshoot.
SILENCE = 10 ** (-52 / 20)  # Relative to the clip's peak.
OGG_QUALITY = "1"


def missing_packages(clips):
    present = {"sox": shutil.which("sox")}
    if any(clip.is_score for clip in clips):
        present |= {"fluidsynth": shutil.which("fluidsynth"), "fluid-soundfont-gm": SOUND_FONT.exists()}
    return [package for package, found in present.items() if not found]


def raw(channels):
    return ["-t", "f32", "-r", str(RATE), "-c", str(channels), "-"]


def sox(arguments, samples=()):
    # -R fixes the stream's serial number, so an unchanged clip is an unchanged file.
    done = subprocess.run(["sox", "-R", "-V1", *arguments], input=array("f", samples).tobytes(),
                          stdout=subprocess.PIPE, check=True)
    return array("f", done.stdout)


def peak(samples):
    return max(map(abs, samples))


def loudness(samples, channels):
    """Decibels of the loudest moment, weighted roughly as the ear hears it."""
    weighting = ["gain", "-6", "highpass", "-1", "120", "treble", "4", "2000"]
    heard = sox([*raw(channels), *raw(1), *weighting], samples)
    energy = [0.0, *accumulate(sample * sample for sample in heard)]
    window = min(MOMENT, len(heard))
    loudest = max(energy[end] - energy[end - window] for end in range(window, len(energy), 64))
    return 10 * math.log10(loudest / MOMENT) + 6


def scaled(samples, factor):
    return [sample * factor for sample in samples]


def play_recipe(clip, clips):
    samples = synth.render(clip, clips)
    effects = ["highpass", "35"]
    if "reverb" in clip.head.options:
        effects += ["pad", "0", "2", "reverb", clip.head.options["reverb"], "70"]
    return sox([*raw(1), *raw(1), *effects], scaled(samples, 0.25 / peak(samples)))


def play_score(clip):
    with tempfile.TemporaryDirectory() as folder:
        midi, sound = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        midi.write_bytes(score.to_midi(clip))
        settings = ["dynamic-sample-loading=1", "chorus.active=0", "reverb.room-size=0.7", "reverb.level=0.7"]
        subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", sound,
                        *(f"-osynth.{setting}" for setting in settings), SOUND_FONT, midi],
                       stdout=subprocess.DEVNULL, check=True)
        return array("f", sound.read_bytes())


def wrapped(samples, length):
    """Lays whatever rings past the end over the start, so the loop has no seam."""
    out = [0.0] * length
    for index, sample in enumerate(samples):
        out[index % length] += sample
    return out


def trimmed(samples, channels):
    floor, end = peak(samples) * SILENCE, len(samples)
    while abs(samples[end - 1]) < floor:
        end -= 1
    return [*samples[:end - end % channels], *[0.0] * (channels * RATE // 100)]


def render(clip, clips):
    channels = 2 if clip.is_score else 1
    samples = play_score(clip) if clip.is_score else play_recipe(clip, clips)
    if clip.loops:
        seconds = score.seconds(clip) if clip.is_score else clip.head.number("length")
        samples = wrapped(samples, int(seconds * RATE) * channels)
    else:
        samples = trimmed(samples, channels)

    level = LEVELS.get(clip.folder, DEFAULT_LEVEL) + clip.head.number("level", 0)
    gain = min(10 ** ((level - loudness(samples, channels)) / 20), PEAK_CEILING / peak(samples))
    path = AUDIO / clip.folder / f"{clip.name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    sox([*raw(channels), "-C", OGG_QUALITY, "--comment", "", path], scaled(samples, gain))

    result = sox([path, *raw(channels)])
    return (f"{clip.folder + '/' + clip.name:32}{len(result) / channels / RATE:6.2f} s"
            f"  level {loudness(result, channels):5.1f} dB  peak {20 * math.log10(peak(result)):5.1f} dB"
            f"{path.stat().st_size // 1024:5} kB{'  loop' * clip.loops}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="clips or folders to render; all when none is given")
    names = set(parser.parse_args().names)

    clips = sheets.read_all(HERE)
    chosen = [clip for clip in clips.values()
              if not clip.is_part and (not names or names & {clip.name, clip.folder})]
    if unknown := names - {name for clip in chosen for name in (clip.name, clip.folder)}:
        sys.exit(f"No such clip or folder: {', '.join(sorted(unknown))}")
    if missing := missing_packages(chosen):
        sys.exit(f"Install first: sudo apt-get install {' '.join(missing)}")
    with ProcessPoolExecutor(max(1, os.cpu_count() // 2)) as pool:
        for report in pool.map(render, chosen, repeat(clips)):
            print(report, flush=True)


if __name__ == "__main__":
    try:
        main()
    except sheets.SheetError as error:
        sys.exit(str(error))
