#!/usr/bin/env python3
"""Synthesises the sound effects and the music loop into assets/sounds/.

Needs numpy and oggenc (Debian: python3-numpy, vorbis-tools). The Ogg files are committed, so this is run only after
changing a sound; the same tools give the same bytes on every run.

Times are in seconds and pitches in hertz, or note names. The effects are in C major, in key with the music.
"""

import subprocess
import zlib
from pathlib import Path

import numpy as np

RATE = 44100
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"
EFFECT_LEVEL_DB = -17  # RMS of an effect's loudest 50 ms
MUSIC_LEVEL_DB = -27  # RMS of the whole loop: it stays behind the effects
PEAK_LIMIT_DB = -4


# Building blocks


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(note):
    semitones = "C.D.EF.G.A.B".index(note[0]) + 12 * (int(note[1]) - 4) - 9
    return 440 * 2 ** (semitones / 12)


def faded(signal, attack, release):
    """Eases both ends to silence."""
    t = np.arange(len(signal)) / RATE
    edges = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return signal * np.sin(edges * np.pi / 2) ** 2


def struck(signal, attack=0.003):
    """A quick rise, then a fall that dies away over the signal's length."""
    return faded(signal * np.exp(np.linspace(0, -5, len(signal))), attack, len(signal) / RATE / 4)


def oscillate(pitches):
    return np.sin(2 * np.pi * np.cumsum(pitches) / RATE)


def blip(start, end, seconds):
    """A round tone that slides quickly from one pitch to another."""
    pitches = end + (start - end) * np.exp(-5 * clock(seconds) / seconds)
    return struck(oscillate(pitches) + 0.18 * oscillate(2 * pitches))


def noise(low, high, seconds):
    """Noise between two pitches, with soft band edges. Its arguments are its seed."""
    count = samples(seconds)
    white = np.random.RandomState(zlib.crc32(repr((low, high, count)).encode())).standard_normal(count)
    pitches = np.fft.rfftfreq(count, 1 / RATE)
    band = (1 - 1 / (1 + (pitches / low) ** 4)) / (1 + (pitches / high) ** 4)
    signal = np.fft.irfft(np.fft.rfft(white) * band, count)
    return signal / (3 * signal.std())


def mix(*layers):
    """Sums layers of (start time, volume, signal)."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, volume, signal in layers:
        total[samples(start) :][: len(signal)] += volume * signal
    return total


# Instruments: each plays a note for a time


def instrument(partials, attack):
    """Partials are (multiple of the pitch, volume, extra decay per second)."""

    def play(note, seconds):
        t = clock(seconds)
        phase = 2 * np.pi * hertz(note) * t
        return struck(sum(volume * np.sin(k * phase) * np.exp(-decay * t) for k, volume, decay in partials), attack)

    return play


bell = instrument([(1, 1, 0), (2, 0.25, 5), (3, 0.1, 12), (4.2, 0.05, 30)], attack=0.003)
marimba = instrument([(1, 1, 0), (2, 0.12, 8), (4, 0.28, 28)], attack=0.003)
harp = instrument([(1, 1, 0), (2, 0.4, 2), (3, 0.16, 5), (4, 0.06, 9)], attack=0.008)
bass = instrument([(1, 1, 0), (2, 0.5, 0.5), (3, 0.2, 2), (4, 0.08, 3)], attack=0.02)
wood = instrument([(1, 1, 0), (2.4, 0.55, 35), (4.1, 0.3, 70)], attack=0.002)


def pad(note, seconds):
    phase = 2 * np.pi * hertz(note) * clock(seconds)
    voices = [(0.998, 0.4), (1, 1), (1.0025, 0.4), (2, 0.2), (3, 0.05)]
    return faded(sum(volume * np.sin(k * phase) for k, volume in voices), seconds / 4, seconds / 3)


def run(play, notes, step, ring):
    """Notes one after another, each ringing on under the next."""
    return mix(*[(i * step, 1, play(note, ring)) for i, note in enumerate(notes.split())])


# Effects


def zipper(start, end):
    """Teeth passing at a rate that slides from start to end, in teeth per second."""
    seconds = 0.24
    rates = np.linspace(start, end, samples(seconds))
    teeth = (0.5 + 0.5 * oscillate(rates)) ** 4
    return faded(teeth * (noise(900, 3800, seconds) + 0.45 * oscillate(rates * 11)), 0.02, 0.05)


def whistle():
    seconds = 0.6
    t = clock(seconds)
    pitches = 800 + 1100 * (t / seconds) ** 0.7 + 14 * np.sin(2 * np.pi * 22 * t)
    return faded(oscillate(pitches) + 0.35 * noise(1200, 4000, seconds), 0.12, 0.3)


def burst():
    crackles = [(0.14 + 0.045 * i + 0.02 * np.sin(i * i), 0.4 * 0.85**i, struck(noise(1800 + i, 5500, 0.03)))
                for i in range(12)]
    return mix((0, 0.8, blip(260, 85, 0.3)), (0, 1, struck(noise(180, 1600, 0.7), 0.005)), *crackles)


def fanfare():
    chord = [(0.66 + 0.015 * i, 0.5, harp(note, 1.6)) for i, note in enumerate("C4 G4 C5 E5 G5".split())]
    return mix((0, 1, run(marimba, "G4 C5 E5 G5", 0.11, 0.5)), (0.44, 0.9, run(marimba, "A5 B5", 0.11, 0.3)),
               (0.66, 0.9, bell("C6", 1.6)), *chord, (0.9, 0.2, run(bell, "E6 G6 C7 E7", 0.07, 0.8)))


def effects():
    """Name: (signal, decibels beside the common level). What repeats fast or is shrill is set back."""
    return {
        "coin_earn": (mix((0, 0.7, bell("G6", 0.12)), (0.055, 1, bell("C7", 0.32))), -3),
        "coin_frame": (bell("E6", 0.08), -5),
        "break_ice": (mix((0, 1, struck(noise(1500, 6000, 0.16))), (0, 0.5, blip(700, 350, 0.07)),
                          (0.02, 0.35, run(wood, "E7 A6 G7 C7 D7 G6", 0.036, 0.24))), -2),
        "shooter_landing": (mix((0, 1, blip(440, 200, 0.14)), (0, 0.2, struck(noise(400, 1800, 0.04)))), 0),
        "lose_game": (mix((0, 1, run(marimba, "E5 D5 C5 B4", 0.19, 0.5)), (0.76, 1, harp("A4", 1.1)),
                          (0.76, 0.5, run(harp, "A3 C4 E4", 0.02, 1.1))), 0),
        "no_space": (run(harp, "F4 D4", 0.13, 0.26), 0),
        "tap_shooter_locked": (mix((0, 1, blip(330, 240, 0.1)), (0.085, 0.8, blip(280, 200, 0.13))), -1),
        "tap_shooter_ok": (blip(330, hertz("G5"), 0.13), 0),
        "shoot": (mix((0, 1, blip(900, 440, 0.08)), (0, 0.15, struck(noise(1200, 3500, 0.02)))), 1),
        "high_shoot": (mix((0, 1, blip(1300, 660, 0.07)), (0, 0.3, bell("E6", 0.09))), 0),
        "ui_button": (mix((0, 1, blip(440, hertz("E5"), 0.08)), (0, 0.3, wood("C6", 0.04))), -2),
        "shooter_done": (mix((0, 0.9, blip(260, 780, 0.12)), (0.05, 0.7, run(bell, "G5 C6 E6", 0.05, 0.3))), -1),
        "use_booster": (mix((0, 0.35, faded(noise(700, 3500, 0.4), 0.2, 0.2)),
                            (0, 0.7, run(bell, "C5 E5 G5 A5 C6 E6 G6", 0.045, 0.45))), 0),
        "win_game": (fanfare(), 5),  # played at less than half volume
        "firework_whistle": (whistle(), -8),
        "firework_explode": (burst(), 1),
        "zip_open": (zipper(55, 125), -1),
        "zip_close": (mix((0, 1, zipper(120, 60)), (0.21, 0.6, wood("G5", 0.06))), -1),
        "break_create": (mix((0, 0.9, struck(noise(500, 3000, 0.1))), (0, 1, wood("D4", 0.14)),
                             (0.05, 0.45, run(wood, "A4 F4 C5", 0.045, 0.1))), 1),
    }


def finish_effect(signal, trim):
    bump = np.hanning(len(signal))
    signal = signal - bump * signal.sum() / bump.sum()  # no DC, and the ends stay at zero
    window = samples(0.05)
    loudest = np.sqrt(np.convolve(signal**2, np.ones(window) / window).max())
    volume = min(gain(EFFECT_LEVEL_DB + trim) / loudest, gain(PEAK_LIMIT_DB) / np.abs(signal).max())
    return np.pad(signal * volume, (samples(0.004), samples(0.01)))  # room for the codec's ringing


# Music

EIGHTH = 0.36
BAR = 8 * EIGHTH

# Bass note, then the harp's four.
CHORDS = {
    "C": "C3 G3 C4 E4 G4",
    "G/B": "B2 G3 B3 D4 G4",
    "Am7": "A2 A3 C4 E4 G4",
    "Em7": "E2 G3 B3 D4 E4",
    "Fmaj7": "F2 A3 C4 E4 F4",
    "C/E": "E2 G3 C4 E4 G4",
    "Dm7": "D3 A3 C4 D4 F4",
    "G": "G2 G3 B3 D4 G4",
    "G7": "G2 G3 B3 D4 F4",
}
HARP_PATTERN = [0, 1, 2, 3, 1, 2, 3, 2]

# A bar's chord and its melody in eighths; a dash lets the note before it ring.
SCORE = [
    ("C", "E5 - G5 - C6 - G5 E5"),
    ("G/B", "D5 - - G5 D5 - - -"),
    ("Am7", "C5 - E5 - A5 - G5 E5"),
    ("Em7", "G5 - - E5 B4 - - -"),
    ("Fmaj7", "A4 - C5 - F5 - E5 C5"),
    ("C/E", "E5 - - G5 C5 - - -"),
    ("Dm7", "D5 - F5 - A5 - F5 E5"),
    ("G", "D5 - - - - - E5 G5"),
    ("Fmaj7", "A5 - - C6 A5 - G5 A5"),
    ("G", "B5 - - D6 B5 - G5 -"),
    ("Em7", "G5 - B5 - G5 - E5 D5"),
    ("Am7", "E5 - - - C5 - D5 E5"),
    ("Dm7", "F5 - A5 - F5 - E5 D5"),
    ("G7", "D5 - - G5 F5 - D5 B4"),
    ("C", "C5 - - - - - - -"),
    ("G", "- - - - G4 - B4 D5"),
]


def bar(chord, melody, lead):
    root, *tones = CHORDS[chord].split()
    layers = [(0, 0.5, bass(root, BAR * 1.2)), (4 * EIGHTH, 0.3, bass(root, BAR * 0.7))]
    layers += [(0, 0.035, pad(tone, BAR * 1.25)) for tone in tones[:3]]
    for i, note in enumerate(melody.split()):
        start, accent = i * EIGHTH, 0.78 if i % 2 else 1
        layers.append((start, 0.24 * accent, harp(tones[HARP_PATTERN[i]], 1.5)))
        if note != "-":
            layers.append((start, 0.55 * accent, lead(note, 2.0)))
        if i % 2:
            layers.append((start, 0.02, struck(noise(4000 + i, 8000, 0.09), 0.015)))
    return mix(*layers)


def reverberate(loop):
    """Convolves round the loop, so that the end's echoes sound in its beginning."""
    room = struck(noise(250, 3500, 1.8), 0.03)
    room /= np.sqrt(np.sum(room**2))
    return loop + 0.1 * np.fft.irfft(np.fft.rfft(loop) * np.fft.rfft(room, len(loop)), len(loop))


def start_in_silence(loop):
    """Turns the loop to start at the stillest zero crossing just before its first beat."""
    lead_in = loop[-samples(0.1) :]
    stir = np.convolve(lead_in**2, np.ones(8), "valid")
    return np.roll(loop, len(lead_in) - stir.argmin() - 4)


def music():
    half = len(SCORE) // 2
    played = mix(*[(i * BAR, 1, bar(chord, melody, marimba if i < half else bell))
                   for i, (chord, melody) in enumerate(SCORE)])
    loop, tail = np.split(played, [samples(len(SCORE) * BAR)])
    loop[: len(tail)] += tail
    loop = start_in_silence(reverberate(loop - loop.mean()))
    return loop * gain(MUSIC_LEVEL_DB) / loop.std()


def write(name, signal):
    pcm = np.round(signal * 32767).astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=6", "--serial=1"]
    subprocess.run([*command, "-o", FOLDER / f"{name}.ogg", "-"], input=pcm, check=True)


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, (signal, trim) in effects().items():
        write(name, finish_effect(signal, trim))
    write("music", music())


if __name__ == "__main__":
    main()
