"""Turns a score into a Standard MIDI File."""

import random
import re
import struct

TICKS = 480  # Per beat.
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
PAN = 10
RING_OUT_BEATS = 6

INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "musicBox": 10, "vibraphone": 11, "marimba": 12,
    "guitar": 24, "bass": 32, "violin": 40, "cello": 42, "pizzicato": 45, "harp": 46, "timpani": 47,
    "strings": 49, "choir": 52, "horn": 60, "oboe": 68, "clarinet": 71, "flute": 73, "panFlute": 75,
    "shakuhachi": 77, "ocarina": 79, "pad": 89, "kalimba": 108,
}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def spelled(line, text, ending):
    """The semitone of a note or chord name, and what follows it."""
    match = re.fullmatch(rf"([A-G])([#b]?)({ending})", text) or line.fail(f"cannot read '{text}'")
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]], match[3]


def steps(line, bar, beats):
    """(beat, length, names) for each sounding step of one bar, which must be full."""
    beat, length, out = 0.0, 1.0, []
    for token in bar.split():
        names, _, stated = token.partition(":")
        length = float(stated) if stated else length
        if names != "-":
            out.append((beat, length, names.split("+")))
        beat += length
    if abs(beat - beats) > 1e-6:
        line.fail(f"the bar '{bar.strip()}' has {beat:g} beats, not {beats:g}")
    return out


def melody(line, beats):
    for first in line.options.get("bar", "1").split(","):
        for number, bar in enumerate(line.body.split("|"), int(first) - 1):
            for beat, length, names in steps(line, bar, beats):
                for name in names:
                    semitone, octave = spelled(line, name, r"\d")
                    yield number * beats + beat, length, 12 * (int(octave) + 1) + semitone


def pattern(line, beats, chords):
    """One bar of chord degrees, played over each chord in turn."""
    first = int(line.number("bar", 1)) - 1
    for number, chord in list(enumerate(chords))[first:]:
        root, minor = spelled(line, chord, "m?")
        third = 3 if minor else 4
        degrees = {"1": 0, "3": third, "5": 7, "8": 12, "9": 14, "10": 12 + third, "12": 19}
        # Roots above F sharp drop an octave, so the accompaniment keeps to one register.
        base = 12 * (int(line.number("octave", 3)) + 1) + (root + 5) % 12 - 5
        for beat, length, names in steps(line, line.body, beats):
            for name in names:
                if name not in degrees:
                    line.fail(f"unknown degree '{name}'")
                yield number * beats + beat, length * line.number("hold", 1), base + degrees[name]


def chords_of(clip):
    return [chord for line in clip.lines if line.words[0] == "chords" for chord in line.words[1:]]


def seconds(clip):
    return len(chords_of(clip)) * clip.head.number("beats", 4) * 60 / clip.head.number("tempo")


def variable_length(value):
    out = [value & 0x7F]
    while value := value >> 7:
        out.insert(0, value & 0x7F | 0x80)
    return bytes(out)


def to_midi(clip):
    clip.head.allow("tempo beats level")
    beats, chords, rng = clip.head.number("beats", 4), chords_of(clip), random.Random(clip.name)
    channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    events = []
    for line in clip.lines:
        kind, instrument = line.words[0], line.words[-1]
        if kind == "chords":
            continue
        if kind not in ("melody", "pattern") or instrument not in INSTRUMENTS:
            line.fail("expected 'melody' or 'pattern' and a known instrument")
        line.allow("bar octave hold force pan")
        channel = next(channels)
        events.append((0, 0, [PROGRAM | channel, INSTRUMENTS[instrument]]))
        events.append((0, 0, [CONTROL | channel, PAN, 64 + int(line.number("pan", 0))]))
        is_melody = kind == "melody"
        for beat, length, key in melody(line, beats) if is_melody else pattern(line, beats, chords):
            # A stressed downbeat and a slightly uneven touch keep it from sounding typed in.
            force = line.number("force", 82 if is_melody else 56) + 6 * (beat % beats == 0) + rng.randint(-4, 4)
            events.append((int(beat * TICKS), 2, [NOTE_ON | channel, key, min(127, int(force))]))
            events.append((int((beat + length) * TICKS) - 8, 1, [NOTE_OFF | channel, key, 0]))

    track = b"\0\xff\x51\x03" + round(60e6 / clip.head.number("tempo")).to_bytes(3, "big")
    now = 0
    for tick, _, message in sorted(events):
        track += variable_length(tick - now) + bytes(message)
        now = tick
    track += variable_length(RING_OUT_BEATS * TICKS) + b"\xff\x2f\0"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS, b"MTrk", len(track)) + track
