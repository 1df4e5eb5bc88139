#!/usr/bin/env python3
"""Synthesises yippee.wav, the sound played when a tip row reaches three hits: a short rising
three-note chime (G5, C6, E6) of bell-like tones, 16-bit PCM mono at 22050 Hz, under a second.

Run it from this folder to rebuild the committed file: python3 make_yippee.py
"""
import math
import struct
import wave

RATE = 22050
NOTES = [(783.99, 0.00), (1046.50, 0.14), (1318.51, 0.28)]  # frequency in Hz, start in seconds
LENGTH = 0.85  # seconds
NOTE_DECAY = 6.0  # exponential decay rate of each note
ATTACK = 0.006  # seconds of linear fade-in, avoids clicks


def sample(t: float) -> float:
    value = 0.0
    for freq, start in NOTES:
        u = t - start
        if u < 0:
            continue
        envelope = math.exp(-NOTE_DECAY * u) * min(1.0, u / ATTACK)
        # Fundamental plus a soft octave partial gives a bell-like timbre.
        value += envelope * (math.sin(2 * math.pi * freq * u) + 0.3 * math.sin(4 * math.pi * freq * u))
    # Fade out the last 50 ms so the file ends in silence.
    tail = LENGTH - t
    if tail < 0.05:
        value *= max(0.0, tail / 0.05)
    return value


def main() -> None:
    frames = [sample(i / RATE) for i in range(int(LENGTH * RATE))]
    peak = max(abs(v) for v in frames)
    scale = 0.6 * 32767 / peak
    with wave.open("yippee.wav", "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(v * scale))) for v in frames))


if __name__ == "__main__":
    main()
