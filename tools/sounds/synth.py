"""Turns a recipe into mono samples."""

import math
import random

RATE = 44100
BLOCK = 32  # Filters are retuned once per this many samples.
BED_OVERLAP = 1.0  # Seconds by which a bed's end fades into its own start.
PLACING = "at times gap scatter gain"
SHAPING = f"{PLACING} for attack fall tremolo"


class Event:
    """One sounding of a layer; ranges in its options are drawn anew for each."""

    def __init__(self, line, rng):
        self.line = line
        self.rng = rng

    def draw(self, text):
        try:
            low, _, high = text.partition("~")
            return self.rng.uniform(float(low), float(high)) if high else float(low)
        except ValueError:
            self.line.fail(f"'{text}' is not a number or a range")

    def items(self, key, default=None):
        text = self.line.options.get(key, default)
        if text is None:
            self.line.fail(f"'{key}' is missing")
        return str(text).split(",")

    def numbers(self, key, default=None):
        return [self.draw(item) for item in self.items(key, default)]

    def number(self, key, default=None):
        return self.numbers(key, default)[0]

    def glides(self, key, count):
        return [glide([self.draw(point) for point in item.split(">")], count) for item in self.items(key)]


def glide(points, count):
    """Passes evenly through the frequencies, moving by equal musical steps."""
    if len(points) == 1:
        return points * count
    values = []
    for index in range(count):
        leg, part = divmod(index * (len(points) - 1) / count, 1)
        start, end = points[int(leg)], points[int(leg) + 1]
        values.append(start * (end / start) ** part)
    return values


def resonate(samples, centres, q, low_pass=False):
    """A state-variable filter, which stays stable while its frequency moves."""
    out = []
    band_state = low_state = 0.0
    for start in range(0, len(samples), BLOCK):
        g = math.tan(math.pi * min(centres[start], 0.45 * RATE) / RATE)
        scale = 1 / (1 + g * (g + 1 / q))
        for sample in samples[start:start + BLOCK]:
            band = scale * (band_state + g * (sample - low_state))
            low = low_state + g * band
            band_state, low_state = 2 * band - band_state, 2 * low - low_state
            out.append(low if low_pass else band)
    return out


def unit_power(samples):
    scale = math.sqrt(len(samples) / sum(sample * sample for sample in samples))
    return [sample * scale for sample in samples]


def white(rng, count):
    return [rng.random() - 0.5 for _ in range(count)]


def phases(event, count):
    """The running count of cycles, with vibrato and the unsteadiness of a throat."""
    rate, depth = event.numbers("vibrato", "0,0")
    rough = event.number("rough", 0)
    phase, wobble, out = 0.0, 1.0, []
    for index, pitch in enumerate(event.glides("pitch", count)[0]):
        before = phase
        phase += pitch * wobble * (1 + depth * math.sin(math.tau * rate * index / RATE)) / RATE
        if rough and int(phase) != int(before):
            wobble = 1 + event.rng.uniform(-rough, rough)
        out.append(phase)
    return out


def tone(event, count):
    cycles = phases(event, count)
    out = [0.0] * count
    for harmonic, weight in enumerate(event.numbers("harmonics", 1), 1):
        out = [sample + weight * math.sin(math.tau * harmonic * phase) for sample, phase in zip(out, cycles)]
    return out


def ring(event, count):
    """A struck body, whose higher partials are weaker and die sooner."""
    pitch = event.number("pitch")
    out = [0.0] * count
    for rank, ratio in enumerate(event.numbers("partials", "1,2.76,5.4")):
        step = math.tau * pitch * ratio / RATE
        if step < math.pi:
            out = [sample + math.sin(step * index) * math.exp(-1.5 * rank * index / count) / (rank + 1)
                   for index, sample in enumerate(out)]
    return out


def noise(event, count):
    low_pass = "below" in event.line.options
    centres = event.glides("below" if low_pass else "band", count)[0]
    q = event.number("q", 0.7 if low_pass else 1)
    return resonate(resonate(white(event.rng, count), centres, q, low_pass), centres, 0.7, low_pass)


def voice(event, count):
    """A buzzing throat heard through the resonances of a mouth."""
    breath = 4 * event.number("breath", 0.1)
    throat = [phase % 1 - 0.5 + breath * (event.rng.random() - 0.5) * 0.5 for phase in phases(event, count)]
    out = [0.0] * count
    for rank, centres in enumerate(event.glides("formants", count)):
        formant = unit_power(resonate(throat, centres, 6))
        out = [sample + part * 0.55 ** rank for sample, part in zip(out, formant)]
    return resonate(out, [4500] * count, 0.7, low_pass=True)


SOURCES = {
    "tone": (tone, "pitch harmonics vibrato rough"),
    "ring": (ring, "pitch partials"),
    "noise": (noise, "band below q"),
    "voice": (voice, "pitch formants breath vibrato rough"),
}


def tremble(event, samples):
    rate, depth = event.numbers("tremolo", "0,0")
    if not depth:
        return samples
    return [sample * (1 - depth * (0.5 + 0.5 * math.cos(math.tau * rate * index / RATE)))
            for index, sample in enumerate(samples)]


def shaped(event, source):
    count = int(event.number("for") * RATE)
    attack = max(1, min(count - 1, int(event.number("attack", 0.002) * RATE)))
    fall = event.number("fall", 3)
    return [sample * (index / attack if index < attack else ((count - index) / (count - attack)) ** fall)
            for index, sample in enumerate(tremble(event, unit_power(source(event, count))))]


def bed(event, length):
    """Noise that outlasts the loop, with equal-power fades that meet once it is wrapped."""
    overlap = int(BED_OVERLAP * RATE)
    samples = tremble(event, unit_power(noise(event, length + overlap)))
    for index in range(overlap):
        fade = math.sin(math.pi / 2 * index / overlap)
        samples[index] *= fade
        samples[-1 - index] *= fade
    return samples


def borrowed(event, clips, cache):
    name = event.line.words[-1]
    if name not in clips or clips[name].is_score:
        event.line.fail(f"there is no recipe '{name}'")
    if name not in cache:
        samples = render(clips[name], clips)
        peak = max(map(abs, samples))
        cache[name] = [2 * sample / peak for sample in samples]
    samples, speed = cache[name], event.number("speed", 1)
    out = []
    for index in range(int((len(samples) - 1) / speed)):
        whole, part = divmod(index * speed, 1)
        out.append(samples[int(whole)] * (1 - part) + samples[int(whole) + 1] * part)
    return out


def start_times(event):
    for _ in range(int(event.number("scatter", 1))):
        for start in event.numbers("at", 0):
            for _ in range(int(event.number("times", 1))):
                yield start
                start += event.number("gap", 0)


def render(clip, clips):
    """The sum of the clip's layers. A loop's overhang is left for the caller to wrap."""
    clip.head.allow("length level reverb")
    mix, cache = [], {}
    for number, line in enumerate(clip.lines):
        event = Event(line, random.Random(f"{clip.name}/{number}"))
        kind = line.words[0]
        for start in start_times(event):
            if kind in SOURCES:
                source, options = SOURCES[kind]
                line.allow(f"{SHAPING} {options}")
                samples = shaped(event, source)
            elif kind == "bed":
                line.allow("band below q gain tremolo")
                samples = bed(event, int(clip.head.number("length") * RATE))
            elif kind == "use":
                line.allow(f"{PLACING} speed")
                samples = borrowed(event, clips, cache)
            else:
                line.fail(f"unknown layer '{kind}'")
            first, gain = int(start * RATE), event.number("gain", 1)
            last = first + len(samples)
            mix += [0.0] * (last - len(mix))
            mix[first:last] = [old + gain * new for old, new in zip(mix[first:last], samples)]
    return mix
