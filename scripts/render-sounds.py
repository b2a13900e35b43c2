#!/usr/bin/env python3
"""Renders every sound of the game from its source under assets/sound/src/ into assets/sound/,
then checks each rendered file: its length, its loudness, that it does not clip and, for a loop,
that its end joins its start without a click.

    scripts/render-sounds.py [--check] [KEY ...]

With --check nothing is rendered: the committed files are checked. With keys, only those are
rendered (the check still reads every file). The tools (sox, fluidsynth with the General MIDI
soundfont, abcmidi, vorbis-tools) are installed with apt-get when missing; playing the game needs
none of them.

The level plan, in dBFS. Music is measured as the RMS of the whole loop; a one-shot effect as its
loudest 100 ms; a looping effect as the RMS of the whole loop. The game plays soundtracks at half
volume (-6 dB), so music rendered at MUSIC_RMS sits about 6 dB under effects rendered at the
default level. The win jingle is rendered loudest and the check keeps every other effect under it.
"""

import array
import concurrent.futures
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import tomllib
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / "assets" / "sound" / "src"
OUT = ROOT / "assets" / "sound"
SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
RATE = 44100

MUSIC_RMS = -20.0
EFFECT_LEVEL = -20.0
WIN_JINGLE = "sound.mission_complete"
PEAK_CEILING = -1.0  # dBFS; the encoder's ripple stays under full scale
OGG_QUALITY = "3"

MUSIC_SECONDS = (90.0, 180.0)
ONE_SHOT_SECONDS = (0.04, 4.0)
LOOP_SECONDS = (1.0, 8.0)
LEVEL_TOLERANCE = 1.5  # dB between a file's loudness and its target

TOOLS = {"sox": "sox", "fluidsynth": "fluidsynth", "abc2midi": "abcmidi", "oggenc": "vorbis-tools"}
PACKAGES = ["sox", "libsox-fmt-all", "fluidsynth", "fluid-soundfont-gm", "abcmidi", "vorbis-tools"]


def install_tools():
    missing = [cmd for cmd in TOOLS if shutil.which(cmd) is None]
    if not missing and SOUNDFONT.exists():
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    print("render-sounds: installing " + " ".join(PACKAGES))
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"] + PACKAGES,
                   check=True, env=env)


def run(args, **kwargs):
    # sox in repeatable mode draws the same noise every time, so a render changes only the
    # sounds whose sources changed.
    args = ["sox", "-R"] + args[1:] if args[0] == "sox" else args
    done = subprocess.run([str(a) for a in args], check=True, capture_output=True, **kwargs)
    # sox works in fixed point: a stage that clips distorts the sound, so it is an error.
    if b"clipped" in done.stderr:
        raise SystemExit(f"render-sounds: clipping in {' '.join(map(str, args))}: "
                         + done.stderr.decode(errors="replace").strip())
    return done


def db(value):
    return 20.0 * math.log10(value) if value > 0 else -200.0


# ---- samples ------------------------------------------------------------------------------------

def read_samples(path):
    """Float samples, interleaved, and the channel count, as sox decodes the file."""
    channels = int(run(["soxi", "-c", path]).stdout)
    raw = run(["sox", path, "-t", "raw", "-e", "float", "-b", "32", "-r", RATE, "-"]).stdout
    samples = array.array("f")
    samples.frombytes(raw)
    return samples, channels


def write_wav(path, samples, channels):
    """16-bit PCM; values are rounded and kept inside full scale."""
    pcm = array.array("h", (max(-32767, min(32767, round(s * 32767.0))) for s in samples))
    with open(path, "wb") as f:
        data = pcm.tobytes()
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, channels, RATE, RATE * channels * 2,
                                      channels * 2, 16))
        f.write(b"data" + struct.pack("<I", len(data)) + data)


def rms(samples, start=0, end=None):
    end = len(samples) if end is None else end
    if end <= start:
        return 0.0
    return math.sqrt(sum(s * s for s in samples[start:end]) / (end - start))


def loudest_window(samples, channels, seconds=0.1):
    width = max(1, int(seconds * RATE)) * channels
    if len(samples) <= width:
        return rms(samples)
    step = width // 4
    return max(rms(samples, at, at + width) for at in range(0, len(samples) - width + 1, step))


def envelope(samples, channels, seconds):
    """Loudness in dB of the first `seconds`, in steps of 100 ms."""
    width = int(0.1 * RATE) * channels
    return [db(rms(samples, at, at + width)) for at in range(0, int(seconds * 10) * width, width)]


def measure(samples, channels, looping):
    peak = max((abs(s) for s in samples), default=0.0)
    level = rms(samples) if looping else loudest_window(samples, channels)
    return {"seconds": len(samples) / channels / RATE, "peak": db(peak), "level": db(level)}


SEAM_FLOOR = 0.02  # -34 dBFS: the encoder's own error at a file's edges, far under any loop


def seam(samples, channels):
    """How far the loop's last frame is from its first, against the largest step of the 2 ms
    either side: a click is a jump that the sound around it does not make. Over 1 clicks."""
    worst, span = 0.0, int(0.002 * RATE)
    for c in range(channels):
        ch = samples[c::channels]
        around = list(ch[-span:]) + list(ch[:span])
        steps = [abs(around[i] - around[i - 1]) for i in range(1, len(around)) if i != span]
        worst = max(worst, abs(ch[0] - ch[-1]) / (2.0 * max(steps) + SEAM_FLOOR))
    return worst


# ---- MIDI ---------------------------------------------------------------------------------------

def midi_seconds(path):
    """Length of a standard MIDI file in seconds: its latest end of track, through its tempo map."""
    data = Path(path).read_bytes()
    division = struct.unpack(">H", data[12:14])[0]
    at, tempos, ends = 14, [(0, 500000)], []
    while at + 8 <= len(data):
        size = struct.unpack(">I", data[at + 4:at + 8])[0]
        track, at = data[at + 8:at + 8 + size], at + 8 + size
        i, tick, status = 0, 0, 0
        while i < len(track):
            delta = 0
            while True:
                byte = track[i]
                i += 1
                delta = (delta << 7) | (byte & 0x7F)
                if byte < 0x80:
                    break
            tick += delta
            if track[i] >= 0x80:
                status = track[i]
                i += 1
            if status == 0xFF:
                kind, length = track[i], track[i + 1]
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(track[i + 2:i + 5], "big")))
                i += 2 + length
            elif status in (0xF0, 0xF7):
                i += 1 + track[i]
            else:
                i += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
        ends.append(tick)
    tempos.sort(key=lambda t: t[0])
    end, seconds, last_tick, tempo = max(ends), 0.0, 0, 500000
    for tick, value in tempos:
        if tick >= end:
            break
        seconds += (tick - last_tick) * tempo / division / 1e6
        last_tick, tempo = tick, value
    return seconds + (end - last_tick) * tempo / division / 1e6


def write_midi(path, program, notes, drums):
    """One track of notes (pitch, start s, length s, velocity) at 120 bpm, 480 ticks a beat."""
    channel = 9 if drums else 0
    events = []
    for pitch, start, length, velocity in notes:
        events.append((round(start * 960), 0x90 | channel, pitch, velocity))
        events.append((round((start + length) * 960), 0x80 | channel, pitch, 0))
    events.sort(key=lambda e: (e[0], e[1] & 0xF0 == 0x90))
    body, tick = bytearray([0, 0xC0 | channel, program]), 0
    for when, status, pitch, velocity in events:
        delta, vlq = when - tick, bytearray([(when - tick) & 0x7F])
        delta >>= 7
        while delta:
            vlq.insert(0, 0x80 | (delta & 0x7F))
            delta >>= 7
        body += vlq + bytes([status, pitch, velocity])
        tick = when
    body += bytes([0, 0xFF, 0x2F, 0])
    Path(path).write_bytes(b"MThd" + struct.pack(">IHHH", 6, 0, 1, 480) + b"MTrk" +
                           struct.pack(">I", len(body)) + body)


def fluidsynth(midi, wav, gain="0.5"):
    # No chorus: its sweep would not repeat with the loop. Reverb is on, and deterministic.
    run(["fluidsynth", "-ni", "-C0", "-R1", "-g", gain, "-r", RATE, "-o", "audio.file.format=float",
         "-F", wav, SOUNDFONT, midi])


# ---- rendering ----------------------------------------------------------------------------------

def render_music(key, recipe, work):
    score = (SRC / "music" / (key + ".abc")).read_text()
    # Three rounds of the score: the middle one hears the tails of the round before it and runs
    # into the round after it, exactly as the loop will, so cut out it joins without a seam.
    # A round plays the sections in the order of the header's P: line (one section A without).
    header, _, body = score.partition("\nK:")
    form = re.search(r"^P:([A-Z]+)\s*$", header, re.M)
    round_ = form.group(1) if form else "A"
    header = re.sub(r"^P:.*\n?", "", header, flags=re.M).rstrip("\n")
    once, thrice = work / "once.mid", work / "thrice.mid"
    (work / "once.abc").write_text(header + f"\nP:{round_}\nK:" + body)
    (work / "thrice.abc").write_text(header + f"\nP:{round_ * 3}\nK:" + body)
    run(["abc2midi", work / "once.abc", "-o", once])
    run(["abc2midi", work / "thrice.abc", "-o", thrice])
    loop = (midi_seconds(thrice) - midi_seconds(once)) / 2.0
    wav = work / "music.wav"
    fluidsynth(thrice, wav)
    samples, channels = read_samples(wav)
    # The rounds differ only by the synthesizer's timing grid (well under a millisecond), which
    # 50 ms of fade hides. A loop length that missed the score's would change their loudness.
    rounds = [envelope(samples[round(n * loop * RATE) * channels:], channels, 10.0) for n in (1, 2)]
    drift = max(abs(a - b) for a, b in zip(*rounds))
    if drift > 3.0:
        raise SystemExit(f"{key}: the rounds of the score do not repeat every {loop:.3f} s")
    middle = samples[round(loop * RATE) * channels:]
    return close_loop(middle, channels, loop, 0.05, True), channels, MUSIC_RMS, True


# ---- voices -------------------------------------------------------------------------------------

def contour(text, count):
    """Values at `count` points from "time:value" breakpoints (a value may be "a/b/c"), held flat
    before the first and after the last, straight between."""
    points = []
    for word in text.split():
        at, value = word.split(":")
        points.append((float(at), [float(v) for v in value.split("/")]))
    out, j = [], 0
    for i in range(count):
        t = i / RATE
        while j + 1 < len(points) and points[j + 1][0] <= t:
            j += 1
        if t <= points[0][0] or j + 1 >= len(points):
            out.append(points[j if t > points[0][0] else 0][1])
            continue
        (t0, a), (t1, b) = points[j], points[j + 1]
        x = (t - t0) / (t1 - t0)
        out.append([u + (v - u) * x for u, v in zip(a, b)])
    return out


def formant_voice(spec, path):
    """An animal's call the way a throat makes it: a buzzing source at a pitch that moves (with
    breath noise and, for a growl, a rough, uneven buzz) through a cascade of resonances, the
    formants, that move as the mouth opens and closes. Written as float WAV for sox."""
    import random
    rng = random.Random(spec.get("seed", 1))
    count = int(float(spec["seconds"]) * RATE)
    pitch = contour(spec["pitch"], count)
    shape = contour(spec["formants"], count)
    amp = contour(spec.get("amp", "0:1"), count)
    breath = float(spec.get("breath", 0.05))
    rough = float(spec.get("rough", 0.0))
    vibrato = [float(v) for v in spec.get("vibrato", "0:0").split(":")]  # rate Hz : depth share
    widths = [float(w) for w in spec.get("widths", "0.08/0.05/0.04/0.04").split("/")]
    phase, pulse_gain, last, out = 0.0, 1.0, 0.0, array.array("f")
    state = [[0.0, 0.0] for _ in shape[0]]
    coeffs = []
    for i in range(count):
        if i % 32 == 0:
            coeffs = []
            for f, w in zip(shape[i], widths + [widths[-1]] * len(shape[i])):
                f = min(f, RATE * 0.45)
                r = math.exp(-math.pi * max(60.0, f * w) / RATE)
                c = 2 * r * math.cos(2 * math.pi * f / RATE)
                coeffs.append((c, -r * r, 1 - c + r * r))
        f0 = pitch[i][0] * (1 + vibrato[1] * math.sin(2 * math.pi * vibrato[0] * i / RATE))
        step = f0 / RATE
        phase += step
        if phase >= 1.0:
            phase -= 1.0
            pulse_gain = 1.0 - rough * rng.random()  # an uneven buzz: each period its own strength
        # A sawtooth with its edge smoothed (polyBLEP), so high voices do not alias.
        saw = 2 * phase - 1
        if phase < step:
            x = phase / step
            saw -= x + x - x * x - 1
        elif phase > 1 - step:
            x = (phase - 1) / step
            saw -= x * x + x + x + 1
        x = (saw * pulse_gain * (1 - breath) + rng.uniform(-1, 1) * breath) * amp[i][0]
        # The lips radiate the highs: without this lift the formants over the first are lost.
        x, last = x - 0.95 * last, x
        for (c, d, g), st in zip(coeffs, state):
            y = g * x + c * st[0] + d * st[1]
            st[1], st[0] = st[0], y
            x = y
        out.append(x)
    peak = max(abs(v) for v in out) or 1.0
    raw = array.array("f", (v / peak * 0.5 for v in out)).tobytes()
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(raw)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 3, 1, RATE, RATE * 4, 4, 32))
        f.write(b"data" + struct.pack("<I", len(raw)) + raw)


SOX_EFFECTS = {"bandpass", "bend", "equalizer", "fade", "gain", "highpass", "lowpass", "overdrive",
               "reverb", "tremolo"}
HEADROOM = ["gain", "-12"]  # synthesis comes at full scale; filters and bends need room above it


def with_headroom(chain):
    words = chain.split()
    first_effect = next((i for i, w in enumerate(words) if i and w in SOX_EFFECTS), len(words))
    return words[:first_effect] + HEADROOM + words[first_effect:]


def render_layer(layer, index, work):
    out = work / f"layer{index}.wav"
    fx = layer.get("fx", "").split()
    if "sox" in layer:
        run(["sox", "-n", "-r", RATE, "-c", 1, "-e", "float", "-b", 32, out]
            + with_headroom(layer["sox"]) + fx)
    elif "voice" in layer:
        raw = work / f"layer{index}-voice.wav"
        formant_voice(layer["voice"], raw)
        run(["sox", raw, "-e", "float", "-b", 32, out] + (HEADROOM + fx if fx else []))
    else:
        notes = [tuple(float(v) if i in (1, 2) else int(v) for i, v in enumerate(n.split(":")))
                 for n in layer["notes"].split()]
        midi, wav = work / f"layer{index}.mid", work / f"layer{index}-gm.wav"
        write_midi(midi, layer.get("gm", 0), notes, layer.get("drums", False))
        fluidsynth(midi, wav)
        run(["sox", wav, "-e", "float", "-b", 32, out, "remix", "-"] + fx)
    if layer.get("at", 0) or layer.get("gain", 0):
        moved = work / f"layer{index}-moved.wav"
        run(["sox", out, moved, "pad", layer.get("at", 0), "gain", layer.get("gain", 0)])
        out = moved
    return out


def trim(samples, floor_db=-60.0):
    peak = max((abs(s) for s in samples), default=0.0)
    floor = peak * 10 ** (floor_db / 20.0)
    first = next((i for i, s in enumerate(samples) if abs(s) > floor), 0)
    last = next((i for i in range(len(samples) - 1, -1, -1) if abs(samples[i]) > floor), 0)
    return samples[first:last + 1]


def fade(samples, fade_in, fade_out):
    n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(n_in, len(samples))):
        samples[i] *= i / n_in
    for i in range(min(n_out, len(samples))):
        samples[len(samples) - 1 - i] *= (i / n_out) ** 2
    return samples


def close_loop(samples, channels, seconds, crossfade, tonal):
    """The first `seconds`, with what follows them faded over their start: played round, the
    end runs on into the start as the sound itself ran on."""
    length, overlap = round(seconds * RATE), round(crossfade * RATE)
    if len(samples) < (length + overlap) * channels:
        raise SystemExit(f"a loop of {seconds} s needs {seconds + crossfade} s of sound")
    out = samples[:length * channels]
    for i in range(overlap):
        x = i / overlap
        # Noise fades at equal power; a sound whose rounds line up fades at equal gain.
        a, b = (x, 1 - x) if tonal else (math.sin(x * math.pi / 2), math.cos(x * math.pi / 2))
        for c in range(channels):
            at = i * channels + c
            out[at] = samples[at] * a + samples[length * channels + at] * b
    return out


def render_effect(key, recipe, work):
    layers = [render_layer(layer, i, work) for i, layer in enumerate(recipe["layers"])]
    mixed = work / "mix.wav"
    post = HEADROOM + recipe.get("post", "").split()
    if len(layers) == 1:
        run(["sox", layers[0], mixed] + post)
    else:
        inputs = [arg for layer in layers for arg in ("-v", "1", layer)]
        run(["sox", "-m"] + inputs + [mixed] + post)
    samples, _ = read_samples(mixed)
    looping = "loop" in recipe
    if looping:
        samples = close_loop(samples, 1, recipe["loop"], recipe.get("crossfade", 0.5),
                             recipe.get("tonal", False))
    else:
        samples = fade(trim(samples), 0.002, recipe.get("fade", 0.03))
    return samples, 1, recipe.get("level", EFFECT_LEVEL), looping


def normalise(samples, channels, target, looping):
    current = measure(samples, channels, looping)
    gain = min(target - current["level"], PEAK_CEILING - current["peak"])
    factor = 10 ** (gain / 20.0)
    return array.array("f", (s * factor for s in samples))


def render(key, recipe):
    with tempfile.TemporaryDirectory(prefix="mossmend-sound-") as folder:
        work = Path(folder)
        render_one = render_music if key.startswith("soundtrack.") else render_effect
        samples, channels, target, looping = render_one(key, recipe, work)
        samples = normalise(samples, channels, target, looping)
        wav = work / "final.wav"
        write_wav(wav, samples, channels)
        serial = zlib.crc32(key.encode()) & 0x7FFFFFFF  # the same stream serial every render
        run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", serial, "-o", OUT / (key + ".ogg"), wav])
    return key


# ---- checking -----------------------------------------------------------------------------------

def check(recipes):
    failures, rows, levels = [], [], {}
    for key, recipe in recipes.items():
        path = OUT / (key + ".ogg")
        if not path.exists():
            failures.append(f"{key}: no file")
            continue
        samples, channels = read_samples(path)
        music = key.startswith("soundtrack.")
        looping = music or "loop" in recipe
        m = measure(samples, channels, looping)
        target = recipe.get("level", MUSIC_RMS if music else EFFECT_LEVEL)
        low, high = MUSIC_SECONDS if music else LOOP_SECONDS if looping else ONE_SHOT_SECONDS
        problems = []
        if not low <= m["seconds"] <= high:
            problems.append(f"{m['seconds']:.2f} s is outside {low}-{high} s")
        if m["peak"] > -0.3:
            problems.append(f"peaks at {m['peak']:.2f} dBFS: it clips")
        if abs(m["level"] - target) > LEVEL_TOLERANCE:
            problems.append(f"loudness {m['level']:.1f} dBFS, meant {target:.1f}")
        if looping:
            m["seam"] = seam(samples, channels)
            if m["seam"] > 1.0:
                problems.append(f"the loop clicks where it joins ({m['seam']:.1f})")
        if not music:
            levels[key] = m["level"] + db(min(1.0, recipe.get("volume", 1.0)))
        failures += [f"{key}: {p}" for p in problems]
        rows.append((key, m, path.stat().st_size))
    if WIN_JINGLE in levels:
        for key, level in levels.items():
            if key != WIN_JINGLE and level >= levels[WIN_JINGLE]:
                failures.append(f"{key}: as loud as the win jingle or louder ({level:.1f} dBFS)")
    for key, m, size in rows:
        print(f"{key:34s} {m['seconds']:6.2f} s  loudness {m['level']:6.1f}  peak {m['peak']:5.1f}"
              f"  {size // 1024:4d} KiB" + (f"  seam {m['seam']:.1f}" if "seam" in m else ""))
    print(f"render-sounds: {len(rows)} files, {sum(r[2] for r in rows) // 1024} KiB")
    for failure in failures:
        print("render-sounds: FAIL " + failure, file=sys.stderr)
    return not failures


def main(argv):
    checking = "--check" in argv
    wanted = [a for a in argv if not a.startswith("--")]
    install_tools()
    recipes = {key: {} for key in sorted(p.stem for p in (SRC / "music").glob("*.abc"))}
    with open(SRC / "effects.toml", "rb") as f:
        recipes.update(tomllib.load(f))
    unknown = [k for k in wanted if k not in recipes]
    if unknown:
        raise SystemExit("render-sounds: no source for " + " ".join(unknown))
    if not checking:
        chosen = wanted or list(recipes)
        workers = min(8, os.cpu_count() or 1)
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            for key in pool.map(lambda k: render(k, recipes[k]), chosen):
                print("render-sounds: rendered " + key)
    return 0 if check(recipes) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
