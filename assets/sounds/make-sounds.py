#!/usr/bin/env python3
"""Synthesises the classroom timer's two sounds as 16-bit mono WAV files.

Bell.wav rings once on each of the last five seconds of a count; Alarm.wav sounds when the
count ends. Both are plain additive synthesis, so the files can be made again at any time:
run this script in assets/sounds/ and commit the WAVs.
"""
import math
import struct
import wave

RATE = 22050


def write(name, samples):
    with wave.open(name, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        peak = max(abs(s) for s in samples) or 1.0
        scale = 0.8 * 32767 / peak
        out.writeframes(b"".join(struct.pack("<h", int(s * scale)) for s in samples))


def bell(seconds=0.6, base=1046.5):
    # A struck bell: a few inharmonic partials, each dying away at its own pace.
    partials = [(1.0, 1.0, 5.0), (2.76, 0.45, 8.0), (5.40, 0.25, 12.0), (0.5, 0.3, 4.0)]
    samples = []
    for n in range(int(RATE * seconds)):
        t = n / RATE
        attack = min(1.0, t / 0.004)
        value = sum(a * math.exp(-d * t) * math.sin(2 * math.pi * base * f * t)
                    for f, a, d in partials)
        samples.append(attack * value)
    return samples


def alarm(beeps=4, beep=0.18, gap=0.08, pitches=(1318.5, 987.8)):
    # Alternating two-tone beeps with soft edges, about a second long.
    samples = []
    edge = int(RATE * 0.01)
    for i in range(beeps):
        pitch = pitches[i % len(pitches)]
        length = int(RATE * beep)
        for n in range(length):
            t = n / RATE
            envelope = min(1.0, n / edge, (length - n) / edge)
            samples.append(envelope * (math.sin(2 * math.pi * pitch * t)
                                       + 0.3 * math.sin(2 * math.pi * 2 * pitch * t)))
        samples.extend([0.0] * int(RATE * gap))
    return samples


if __name__ == "__main__":
    write("Bell.wav", bell())
    write("Alarm.wav", alarm())
