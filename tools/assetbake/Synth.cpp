/*
 * Turns JSON recipes into mono float samples. Synth::Render calls RenderAny, which picks a
 * generator by the recipe's name; a mix calls RenderAny again for each of its parts. A generator
 * reads its parameters through Params and calls Finish before it renders, so faulty input is
 * reported before any samples are made. Oscillators, envelopes, filters and noise sources are
 * small pieces of state stepped once per sample. Noise is drawn from the seed passed down, so the
 * same recipe, rate and seed repeat the same random sequence.
 */
#include "tools/assetbake/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <set>
#include <sstream>
#include <utility>

namespace assetbake {

namespace {

using Json = nlohmann::ordered_json;

constexpr double kTau = 2.0 * std::numbers::pi;
// Bounds single durations and start offsets, and RenderAny applies it again to the finished
// length.
constexpr double kMaxSeconds = 120;
// Must list the same names as the chain in RenderAny: IsRecipe and the error messages rely on this
// table, the dispatch does not.
constexpr const char* kRecipes[] = {"tone", "noise", "meow", "melody", "mix"};

// Derives a new seed from two numbers, so that parts and drum hits get noise of their own. The
// order of the arguments matters, and overflow simply wraps in unsigned arithmetic.
uint32_t Mix32(uint32_t a, uint32_t b) {
    uint32_t h = a ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2));
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// xorshift32: small, and the same on every platform.
struct Rng {
    // A xorshift state of 0 would stay 0 forever, so a zero seed is replaced.
    explicit Rng(uint32_t seed) : s(seed ? seed : 0x6D2B79F5u) {}
    double Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s / 2147483648.0 - 1.0;  // -1..1
    }
    uint32_t s;
};

// Reads a recipe's parameters, recording each fault under its key and remembering which keys were
// read, so a misspelt parameter is reported instead of silently ignored.
class Params {
public:
    // "recipe" counts as read from the start, because RenderAny looks at it before Params exists.
    Params(const Json& j, Diagnostics& d) : j_(j), d_(d) { used_.insert("recipe"); }

    bool ok() const { return ok_; }

    // Marks the key as known even when it is absent. The returned pointer refers into the JSON
    // value given to the constructor, which has to outlive it.
    const Json* Get(const char* key) {
        used_.insert(key);
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }

    // A faulty value is reported and replaced by the default, so the caller can go on reading and
    // collect further faults. Only Finish tells whether the values may be used.
    double Number(const char* key, double def, double lo, double hi) {
        const Json* v = Get(key);
        if (!v) return def;
        if (!v->is_number() || v->get<double>() < lo || v->get<double>() > hi) {
            Fail(key, "expected a number from " + Text(lo) + " to " + Text(hi));
            return def;
        }
        return v->get<double>();
    }

    // A number, or [from, to] for a sweep.
    std::pair<double, double> Range(const char* key, double def, double lo, double hi) {
        // A single number gives equal ends, which Sweep turns into a constant.
        const Json* v = Get(key);
        if (!v) return {def, def};
        auto in = [&](const Json& x) {
            return x.is_number() && x.get<double>() >= lo && x.get<double>() <= hi;
        };
        if (in(*v)) return {v->get<double>(), v->get<double>()};
        if (v->is_array() && v->size() == 2 && in((*v)[0]) && in((*v)[1]))
            return {(*v)[0].get<double>(), (*v)[1].get<double>()};
        Fail(key, "expected a number or [from, to], each from " + Text(lo) + " to " + Text(hi));
        return {def, def};
    }

    std::string Choice(const char* key, const char* def, std::initializer_list<const char*> options) {
        const Json* v = Get(key);
        if (!v) return def;
        std::string list;
        for (const char* o : options) {
            if (v->is_string() && v->get_ref<const std::string&>() == o) return o;
            list += (list.empty() ? "" : ", ") + std::string(o);
        }
        Fail(key, "expected one of " + list);
        return def;
    }

    // [[t, v1, v2...], ...] with t rising from 0 to 1: a contour over the sound's length.
    std::vector<std::vector<double>> Points(const char* key, std::vector<std::vector<double>> def,
                                            size_t values, double lo, double hi) {
        // Each row must hold exactly one time and `values` numbers. Starting last at -1 lets the
        // first row begin at any time from 0. Equal neighbouring times are accepted and make a
        // jump in Contour. A row of the wrong shape leaves the loop before row[0] is read.
        const Json* v = Get(key);
        if (!v) return def;
        std::vector<std::vector<double>> out;
        bool good = v->is_array() && !v->empty();
        double last = -1;
        for (size_t i = 0; good && i < v->size(); ++i) {
            const Json& p = (*v)[i];
            good = p.is_array() && p.size() == values + 1;
            std::vector<double> row;
            for (size_t k = 0; good && k < p.size(); ++k) {
                good = p[k].is_number();
                if (good) row.push_back(p[k].get<double>());
            }
            if (!good) break;
            good = row[0] >= 0 && row[0] <= 1 && row[0] >= last;
            for (size_t k = 1; good && k < row.size(); ++k) good = row[k] >= lo && row[k] <= hi;
            last = row[0];
            out.push_back(std::move(row));
        }
        if (!good) {
            Fail(key, "expected [[t, value" + std::string(values > 1 ? "s..." : "") +
                          "], ...] with t rising from 0 to 1"
                          " and values from " +
                          Text(lo) + " to " + Text(hi));
            return def;
        }
        return out;
    }

    // [[a, b(, c)], ...]: rows of 2 to `most` numbers, each from lo to hi.
    std::vector<std::vector<double>> Rows(const char* key, std::vector<std::vector<double>> def, size_t most,
                                          double lo, double hi) {
        // Rows may differ in length, so readers must check the size before using an optional third
        // number.
        const Json* v = Get(key);
        if (!v) return def;
        std::vector<std::vector<double>> out;
        bool good = v->is_array() && !v->empty();
        for (size_t i = 0; good && i < v->size(); ++i) {
            const Json& r = (*v)[i];
            good = r.is_array() && r.size() >= 2 && r.size() <= most;
            std::vector<double> row;
            for (size_t k = 0; good && k < r.size(); ++k) {
                good = r[k].is_number() && r[k].get<double>() >= lo && r[k].get<double>() <= hi;
                if (good) row.push_back(r[k].get<double>());
            }
            out.push_back(std::move(row));
        }
        if (!good) {
            Fail(key, "expected [[number, number...], ...], each from " + Text(lo) + " to " + Text(hi));
            return def;
        }
        return out;
    }

    void Fail(const char* key, const std::string& message) {
        // The scope adds the key to the reported path while the message is recorded.
        Diagnostics::Scope s(d_, key);
        d_.Error(message);
        ok_ = false;
    }

    // Reports keys no reader asked for.
    bool Finish() {
        // Call this after the last read: a key that is read later would be reported here as
        // unknown.
        for (auto it = j_.begin(); it != j_.end(); ++it)
            if (!used_.count(it.key()) && it.key() != "about") Fail(it.key().c_str(), "unknown parameter");
        return ok_;
    }

    Diagnostics& diag() { return d_; }

private:
    static std::string Text(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }

    const Json& j_;
    Diagnostics& d_;
    std::set<std::string> used_;
    bool ok_ = true;
};

// Loudness over time, shared by the generators. The arguments of Read are only defaults; a
// recipe's own attack, decay and release replace them.
struct Envelope {
    double attack = 0.005, decay = 0, release = 0.02;

    static Envelope Read(Params& p, double attack = 0.005, double decay = 0, double release = 0.02) {
        Envelope e;
        e.attack = p.Number("attack", attack, 0, 30);
        e.decay = p.Number("decay", decay, 0, 30);
        e.release = p.Number("release", release, 0, 30);
        return e;
    }
    // Attack ramp, exponential decay (time constant; 0 holds), linear release to silence at the end.
    double At(double t, double dur, double decayScale = 1) const {
        // The three factors multiply. With attack 0.005, no decay, release 0.02 and a length of
        // 0.2, the level is 0.5 at t = 0.0025, 1 in the middle and 0.5 again at t = 0.19. A zero
        // attack or release skips its ramp, which also avoids dividing by zero.
        double a = attack > 0 && t < attack ? t / attack : 1;
        if (decay > 0 && t > attack) a *= std::exp(-(t - attack) / (decay * decayScale));
        if (release > 0 && t > dur - release) a *= std::max(0.0, (dur - t) / release);
        return a;
    }
};

enum class Wave { Sine, Triangle, Square, Saw };

// Unknown names fall back to sine. "drums" lands there too, harmlessly, since drum voices never
// reach Osc.
Wave ToWave(const std::string& s) {
    return s == "triangle" ? Wave::Triangle
           : s == "square" ? Wave::Square
           : s == "saw"    ? Wave::Saw
                           : Wave::Sine;
}

// Band-limited step correction, so square and saw voices do not alias into whistles.
double PolyBlep(double t, double dt) {
    // t is the phase from 0 to 1 and dt the phase step per sample. The correction is nonzero only
    // within one step of the wrap: with dt = 0.1 it is 0.25 at t = 0.95 and -0.25 at t = 0.05.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double Osc(Wave w, double ph, double dt, double duty) {
    // Keeps dt below one half so that the correction zones before and after the wrap cannot
    // overlap.
    dt = std::min(dt, 0.49);
    switch (w) {
        case Wave::Sine:
            return std::sin(kTau * ph);
        case Wave::Triangle:
            return 4 * std::abs(ph - 0.5) - 1;
        case Wave::Saw:
            return 2 * ph - 1 - PolyBlep(ph, dt);
        case Wave::Square: {
            // Less the pulse's mean (2 duty - 1): a narrow pulse otherwise thumps at every note edge.
            double v = ph < duty ? 1 : -1;
            // The pulse rises at phase 0 and falls at phase duty. Shifting by 1 - duty moves the
            // falling edge to the wrap point, where PolyBlep expects it. With duty 0.25 the mean
            // is -0.5, so the two levels become 1.5 and -0.5.
            return v + PolyBlep(ph, dt) - PolyBlep(std::fmod(ph + 1 - duty, 1.0), dt) - (2 * duty - 1);
        }
    }
    return 0;
}

// Keeps an accumulated phase in 0..1, the range Osc and PolyBlep work in.
double Wrap01(double ph) {
    return ph - std::floor(ph);
}

// u runs from 0 to 1. From 100 to 400, halfway is 200 when exponential, an equal musical interval
// on both sides, and 250 when linear. An end at zero has no ratio to work with, so it falls back
// to linear.
double Sweep(double from, double to, double u, bool exponential) {
    if (exponential && from > 0 && to > 0) return from * std::pow(to / from, u);
    return from + (to - from) * u;
}

// Zero-delay-feedback state-variable filter: stable while its cutoff moves every sample.
struct Svf {
    // The two integrator states carry over from one sample to the next, so each independent signal
    // needs its own Svf.
    double ic1 = 0, ic2 = 0;
    // mode: 0 low-pass, 1 band-pass (unit peak), 2 high-pass
    double Run(double x, double cutoff, double q, int rate, int mode) {
        // The tangent grows without bound towards half the sample rate, so the cutoff is held at
        // 0.49 of the rate, and at 10 Hz from below.
        double g = std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, rate * 0.49) / rate);
        double k = 1 / q;
        double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double v3 = x - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        // v1 is the band-pass and v2 the low-pass output. Both states are updated only after both
        // outputs are known, since each output depends on the old states.
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        // Scaling v1 by k = 1 / q gives the band-pass its unit peak at any q. The high-pass is
        // what remains of the input once the other two are taken away.
        return mode == 0 ? v2 : mode == 1 ? k * v1 : x - k * v1 - v2;
    }
};

// Noise of a colour: white, pink (Kellet's filter) or brown (leaky integration).
struct NoiseSource {
    explicit NoiseSource(uint32_t seed, int colour) : rng(seed), colour(colour) {}
    double Next() {
        double w = rng.Next();
        if (colour == 0) return w;
        if (colour == 1) {
            // Six smoothers of different speeds add up to a spectrum that falls with frequency; b6
            // is used before it is refreshed, so it adds the previous sample's noise. The final
            // factor scales the sum down.
            b0 = 0.99886 * b0 + w * 0.0555179;
            b1 = 0.99332 * b1 + w * 0.0750759;
            b2 = 0.96900 * b2 + w * 0.1538520;
            b3 = 0.86650 * b3 + w * 0.3104856;
            b4 = 0.55000 * b4 + w * 0.5329522;
            b5 = -0.7616 * b5 - w * 0.0168980;
            double p = b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362;
            b6 = w * 0.115926;
            return p * 0.11;
        }
        // The divisor makes old values leak away, so the random walk cannot drift off; the output
        // is then scaled up because each step is small.
        brown = (brown + 0.02 * w) / 1.02;
        return brown * 3.5;
    }
    Rng rng;
    int colour;
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0, brown = 0;
};

// Rounds to the nearest sample: 0.2 s at 22050 Hz is 4410. Length and position calculations share
// it, so equal times land on equal samples.
size_t Samples(double seconds, int rate) {
    return static_cast<size_t>(std::llround(seconds * rate));
}

// Linear interpolation over a contour; log-linear when the values are frequencies.
std::vector<double> Contour(const std::vector<std::vector<double>>& pts, double u, bool logarithmic) {
    // Needs at least one row, which Points ensures. Before the first row and after the last, the
    // nearest row's values hold.
    if (u <= pts.front()[0]) return {pts.front().begin() + 1, pts.front().end()};
    for (size_t i = 1; i < pts.size(); ++i)
        if (u <= pts[i][0]) {
            const auto& a = pts[i - 1];
            const auto& b = pts[i];
            // From (0, 450) to (0.35, 780), u = 0.175 gives f = 0.5 and, on the logarithmic path,
            // about 592. That path divides by a[k], so its values must be above zero; the lower
            // limits passed to Points by Meow see to that.
            double f = b[0] > a[0] ? (u - a[0]) / (b[0] - a[0]) : 1;
            std::vector<double> out;
            for (size_t k = 1; k < a.size(); ++k)
                out.push_back(logarithmic ? a[k] * std::pow(b[k] / a[k], f) : a[k] + (b[k] - a[k]) * f);
            return out;
        }
    return {pts.back().begin() + 1, pts.back().end()};
}

// Sums the partials of one swept pitch. Each partial has its own phase, and its frequency is its
// ratio times the current pitch.
bool Tone(Params& p, int rate, std::vector<float>& out) {
    const Wave wave = ToWave(p.Choice("wave", "sine", {"sine", "triangle", "square", "saw"}));
    const double dur = p.Number("duration", 0.2, 0.005, kMaxSeconds);
    const auto [f0, f1] = p.Range("freq", 440, 20, 12000);
    const bool expSweep = p.Choice("sweep", "exp", {"exp", "linear"}) == "exp";
    const Envelope env = Envelope::Read(p);
    const double volume = p.Number("volume", 1, 0, 4);
    const double duty = p.Number("duty", 0.5, 0.05, 0.95);
    const double vibRate = p.Number("vibratoRate", 0, 0, 40);
    const double vibDepth = p.Number("vibratoDepth", 0, 0, 12);
    // [ratio, gain(, decay scale)]: bells and drums are a few partials, the high ones dying sooner.
    const auto partials = p.Rows("partials", {{1, 1}}, 3, 0, 64);
    // Past this point every parameter is within its range; before it, defaults may be standing in
    // for rejected values.
    if (!p.Finish()) return false;

    const size_t n = Samples(dur, rate);
    out.assign(n, 0.0f);
    std::vector<double> phase(partials.size(), 0.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        double f = Sweep(f0, f1, t / dur, expSweep);
        // The depth is in semitones: 12 would swing the pitch a full octave up and down.
        if (vibDepth > 0 && vibRate > 0) f *= std::pow(2.0, vibDepth * std::sin(kTau * vibRate * t) / 12);
        double s = 0;
        for (size_t k = 0; k < partials.size(); ++k) {
            const double pf = f * partials[k][0];
            const double dt = pf / rate;
            // A partial too close to half the sample rate would fold back as a false tone, so it
            // is left out: at 22050 Hz the limit is 10584 Hz. Its phase still advances, so it
            // returns in step when a sweep brings it down again.
            if (pf < rate * 0.48) {
                // A missing or zero scale means 1, which keeps the envelope from dividing by zero.
                // A scale of 0.5 makes the partial decay twice as fast.
                const double scale = partials[k].size() > 2 && partials[k][2] > 0 ? partials[k][2] : 1;
                s += partials[k][1] * env.At(t, dur, scale) * Osc(wave, phase[k], dt, duty);
            }
            // Adding up steps, rather than multiplying frequency by time, keeps the wave
            // continuous while the pitch moves.
            phase[k] = Wrap01(phase[k] + dt);
        }
        out[i] = static_cast<float>(volume * s);
    }
    return true;
}

// Shapes one stream of noise by an optional moving filter and then by the envelope.
bool Noise(Params& p, int rate, uint32_t seed, std::vector<float>& out) {
    const double dur = p.Number("duration", 0.3, 0.005, kMaxSeconds);
    const std::string colour = p.Choice("color", "white", {"white", "pink", "brown"});
    const std::string filter = p.Choice("filter", "none", {"none", "lowpass", "bandpass", "highpass"});
    const auto [c0, c1] = p.Range("cutoff", 1000, 20, 20000);
    const bool expSweep = p.Choice("sweep", "exp", {"exp", "linear"}) == "exp";
    const double q = p.Number("q", 0.707, 0.1, 30);
    const double wobbleRate = p.Number("wobbleRate", 0, 0, 40);
    const double wobbleDepth = p.Number("wobbleDepth", 0, 0, 4);  // octaves
    const Envelope env = Envelope::Read(p);
    const double volume = p.Number("volume", 1, 0, 4);
    if (!p.Finish()) return false;

    // "none" also ends up as 2, but then the filter is never run.
    const int mode = filter == "lowpass" ? 0 : filter == "bandpass" ? 1 : 2;
    NoiseSource src(seed, colour == "white" ? 0 : colour == "pink" ? 1 : 2);
    Svf svf;
    const size_t n = Samples(dur, rate);
    out.assign(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        double x = src.Next();
        if (filter != "none") {
            // The two wobble weights, 0.6 and 0.4, add up to 1, so the cutoff strays at most
            // wobbleDepth octaves from the sweep. Svf clamps whatever goes beyond its usable
            // range.
            double fc = Sweep(c0, c1, t / dur, expSweep);
            // Two detuned slow sines make gusts that do not repeat audibly.
            if (wobbleDepth > 0 && wobbleRate > 0)
                fc *= std::pow(2.0, wobbleDepth * (0.6 * std::sin(kTau * wobbleRate * t) +
                                                   0.4 * std::sin(kTau * wobbleRate * 1.618 * t + 1.3)));
            x = svf.Run(x, fc, q, rate, mode);
        }
        out[i] = static_cast<float>(volume * env.At(t, dur) * x);
    }
    return true;
}

// Builds a voiced cry from harmonics of a moving pitch, louder near two moving resonances, and
// adds filtered noise for breath. Both contours run over the fraction u of the duration, so a
// longer cry keeps its shape.
bool Meow(Params& p, int rate, uint32_t seed, std::vector<float>& out) {
    const double dur = p.Number("duration", 0.6, 0.05, 5);
    // The cry rises, holds and falls; the mouth opens from a hum ("m") to "i-a" and closes to "u".
    const auto pitch = p.Points("pitch", {{0, 450}, {0.35, 780}, {1, 520}}, 1, 60, 3000);
    const auto formants = p.Points(
        "formants", {{0, 350, 1100}, {0.3, 800, 1900}, {0.75, 700, 1300}, {1, 400, 900}}, 2, 100, 8000);
    const auto [bw1, bw2] = p.Range("bandwidth", 150, 20, 2000);
    const Envelope env = Envelope::Read(p, 0.04, 0, 0.15);
    const double vibRate = p.Number("vibratoRate", 6, 0, 40);
    const double vibDepth = p.Number("vibratoDepth", 0.25, 0, 12);
    const double breath = p.Number("breath", 0.04, 0, 1);
    const double volume = p.Number("volume", 1, 0, 4);
    if (!p.Finish()) return false;

    // With a single bandwidth the second formant is made half as wide again: 150 becomes 225. An
    // equal pair is treated in the same way.
    const double bandwidth2 = bw2 == bw1 ? bw1 * 1.5 : bw2;
    Rng rng(seed);
    Svf breathFilter;
    const size_t n = Samples(dur, rate);
    out.assign(n, 0.0f);
    double phase = 0;
    // Harmonics stop below both limits: at 22050 Hz the lower one is 7000, so a pitch of 450 has
    // 15 harmonics.
    const double top = std::min(rate * 0.45, 7000.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double u = t / dur;
        double f0 = Contour(pitch, u, true)[0];
        f0 *= std::pow(2.0, vibDepth * std::sin(kTau * vibRate * t) / 12);
        const std::vector<double> fm = Contour(formants, u, true);
        // Additive voice: each harmonic weighted by its nearness to the two formants.
        double s = 0, norm = 0;
        for (int k = 1; k * f0 < top; ++k) {
            const double f = k * f0;
            // The weight is 1 at the formant and one half at a distance of bw1, so the bandwidth
            // is measured from the centre to one side.
            const double r1 = 1 / (1 + std::pow((f - fm[0]) / bw1, 2));
            const double r2 = 1 / (1 + std::pow((f - fm[1]) / bandwidth2, 2));
            // The 0.02 keeps harmonics far from both formants faintly present, and the square root
            // makes higher ones weaker.
            const double a = (r1 + 0.7 * r2 + 0.02) / std::sqrt(static_cast<double>(k));
            // Wrapping the phase by whole turns does not disturb the harmonics, because k is an
            // integer.
            s += a * std::sin(kTau * k * phase);
            norm += a * a;
        }
        phase = Wrap01(phase + f0 / rate);
        // Dividing by the root of the summed squares keeps the level steady while the number and
        // weights of the harmonics change.
        s = norm > 0 ? 0.5 * s / std::sqrt(norm) : 0;
        // The breath noise passes through a band centred on the second formant, so it follows the
        // mouth shape.
        s += breath * breathFilter.Run(rng.Next(), fm[1], 2, rate, 1);
        out[i] = static_cast<float>(volume * env.At(t, dur) * s);
    }
    return true;
}

// Semitones of a note name ("C4", "F#5", "Bb3") as a MIDI number; -1 when it is not one.
int NoteNumber(const std::string& name) {
    // Indexed from A, but counted from C, where an octave number begins.
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int semis = kSteps[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        semis += 1, ++i;
    else if (name[i] == 'b')
        semis -= 1, ++i;
    // Exactly one digit has to follow the letter and its optional accidental, so "C10" and "F#"
    // are refused.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
    // C4 gives 12 * 5 + 0 = 60 and Bb3 gives 12 * 4 + 10 = 58. The lowest possible result is 11,
    // for Cb0, so -1 cannot be mistaken for a note.
    return 12 * (name[i] - '0' + 1) + semis;
}

struct Note {
    std::string what;  // note name, "R", or drum hits joined by '+'
    double beats = 1;
};

// "C5:1 E5:0.5 R:2 K+H:1"; a token without ":beats" lasts as long as the one before.
bool ParseNotes(const std::string& text, bool drums, std::vector<Note>& out, std::string& bad) {
    std::istringstream in(text);
    std::string token;
    // Lives outside the loop to carry the length on: "C5:2 E5 R:1 G5" lasts 2, 2, 1 and 1 beats.
    double beats = 1;
    while (in >> token) {
        size_t colon = token.find(':');
        Note n;
        n.what = token.substr(0, colon);
        if (colon != std::string::npos) {
            char* end = nullptr;
            std::string num = token.substr(colon + 1);
            beats = std::strtod(num.c_str(), &end);
            // Trailing characters fail through *end. Writing the test as !(beats > 0) also refuses
            // a NaN, which strtod can return.
            if (num.empty() || *end != '\0' || !(beats > 0) || beats > 64) {
                bad = token;
                return false;
            }
        }
        n.beats = beats;
        // A rest is accepted for drums and pitched voices alike.
        bool good = n.what == "R";
        if (!good && drums) {
            good = !n.what.empty();
            std::istringstream hits(n.what);
            std::string hit;
            while (good && std::getline(hits, hit, '+')) good = hit == "K" || hit == "S" || hit == "H";
        } else if (!good) {
            good = NoteNumber(n.what) >= 0;
        }
        if (!good) {
            bad = token;
            return false;
        }
        out.push_back(std::move(n));
    }
    return true;
}

// One drum hit into out[start, end): kick, snare or hat, cut off cleanly at the end of its note.
void DrumHit(char kind, double volume, uint32_t seed, int rate, size_t start, size_t end,
             std::vector<float>& out) {
    Rng rng(seed);
    Svf svf;
    // Three milliseconds counted in samples: about 66 at 22050 Hz.
    const double fade = 0.003 * rate;
    double phase = 0;
    for (size_t i = start; i < end && i < out.size(); ++i) {
        const double t = static_cast<double>(i - start) / rate;
        double s = 0;
        if (kind == 'K') {
            // The pitch drops quickly from 155 Hz towards 45 Hz. Because it moves, the phase is
            // accumulated; the snare's fixed 185 Hz can be taken straight from t.
            const double f = 45 + 110 * std::exp(-t / 0.03);
            s = std::sin(kTau * phase) * std::exp(-t / 0.09);
            phase = Wrap01(phase + f / rate);
        } else if (kind == 'S') {
            // Noise around 1800 Hz makes the rattle, and a shorter tone underneath gives the hit
            // its body.
            s = 0.7 * svf.Run(rng.Next(), 1800, 0.9, rate, 1) * std::exp(-t / 0.06) +
                0.4 * std::sin(kTau * 185 * t) * std::exp(-t / 0.035);
        } else {
            s = 0.5 * svf.Run(rng.Next(), 7000, 0.7, rate, 2) * std::exp(-t / 0.018);
        }
        const double left = static_cast<double>(end - i);
        const double attack = std::min(1.0, (i - start) / (0.001 * rate));
        // Adds to what is there, so hits joined by '+' and other voices overlap. The
        // one-millisecond attack and the closing fade avoid clicks at the edges.
        out[i] += static_cast<float>(volume * s * attack * std::min(1.0, left / fade));
    }
}

// Works in three stages: parse every voice, check that their lengths agree, then add each voice
// into one shared buffer.
bool Melody(Params& p, int rate, uint32_t seed, std::vector<float>& out) {
    const double bpm = p.Number("bpm", 120, 20, 1200);
    const Json* voices = p.Get("voices");
    if (!voices) {
        p.Fail("voices", "missing: a melody needs at least one voice");
        return false;
    }
    if (!voices->is_array() || voices->empty()) {
        p.Fail("voices", "expected a list of voices");
        return false;
    }
    if (!p.Finish()) return false;

    Diagnostics& d = p.diag();
    Diagnostics::Scope vs(d, "voices");
    const double secPerBeat = 60.0 / bpm;
    struct Voice {
        Wave wave = Wave::Sine;
        bool drums = false;
        double volume, duty, gate, vibRate, vibDepth;
        int octave;
        Envelope env;
        std::vector<Note> notes;
        double beats = 0;
    };
    std::vector<Voice> parsed;
    bool ok = true;
    for (size_t vi = 0; vi < voices->size(); ++vi) {
        Diagnostics::Scope one(d, std::to_string(vi));
        if (!(*voices)[vi].is_object()) {
            ok = d.Error("expected a voice {\"wave\": ..., \"notes\": ...}");
            continue;
        }
        // Each voice has its own Params, so its unknown keys are reported under the voice's index.
        Params vp((*voices)[vi], d);
        Voice v;
        const std::string wave = vp.Choice("wave", "square", {"sine", "triangle", "square", "saw", "drums"});
        v.drums = wave == "drums";
        v.wave = ToWave(wave);
        v.volume = vp.Number("volume", 0.3, 0, 4);
        v.duty = vp.Number("duty", 0.5, 0.05, 0.95);
        v.gate = vp.Number("gate", 0.85, 0.05, 1);
        // The cast drops any fraction: 1.5 becomes 1. The repeat count below is treated alike.
        v.octave = static_cast<int>(vp.Number("octave", 0, -4, 4));
        v.vibRate = vp.Number("vibratoRate", 0, 0, 40);
        v.vibDepth = vp.Number("vibratoDepth", 0, 0, 12);
        v.env = Envelope::Read(vp, 0.005, 0, 0);
        const int repeat = static_cast<int>(vp.Number("repeat", 1, 1, 256));
        const Json* notes = vp.Get("notes");
        std::vector<Note> once;
        std::string bad;
        if (!notes || !notes->is_string()) {
            vp.Fail("notes", "expected a note list like \"C5:1 E5 G5:2 R:1\"");
        } else if (!ParseNotes(notes->get<std::string>(), v.drums, once, bad) || once.empty()) {
            // ParseNotes fills bad only when it fails, so an empty list together with an empty bad
            // means that the text held no tokens.
            vp.Fail("notes", once.empty() && bad.empty()
                                 ? "no notes"
                                 : "bad note \"" + bad + "\" (like C5, F#4, Bb3 or R" +
                                       (v.drums ? "; drums K, S, H, K+H" : "") + ", :beats)");
        }
        if (!vp.Finish()) {
            ok = false;
            continue;
        }
        for (int r = 0; r < repeat; ++r) v.notes.insert(v.notes.end(), once.begin(), once.end());
        for (const Note& n : v.notes) v.beats += n.beats;
        parsed.push_back(std::move(v));
    }
    // Stopping only here lets faults in several voices be reported together. Past this point no
    // voice was dropped, so parsed has at least one entry and its indexes match those in the
    // recipe.
    if (!ok) return false;
    // Voices of different lengths are a slip in the score; the loop would drift apart.
    for (size_t vi = 1; vi < parsed.size(); ++vi)
        if (std::abs(parsed[vi].beats - parsed[0].beats) > 1e-6) {
            Diagnostics::Scope one(d, std::to_string(vi));
            std::ostringstream msg;
            msg << "lasts " << parsed[vi].beats << " beats, voice 0 lasts " << parsed[0].beats;
            return d.Error(msg.str());
        }
    // Checked before the buffer is allocated, because repeats can make a score very long.
    if (parsed[0].beats * secPerBeat > kMaxSeconds) return d.Error("longer than 120 s");

    out.assign(Samples(parsed[0].beats * secPerBeat, rate), 0.0f);
    for (size_t vi = 0; vi < parsed.size(); ++vi) {
        const Voice& v = parsed[vi];
        double beat = 0;
        for (size_t ni = 0; ni < v.notes.size(); ++ni) {
            const Note& note = v.notes[ni];
            // Both ends are computed from the running beat rather than from rounded lengths, so
            // neighbouring notes meet exactly and rounding errors do not build up.
            const size_t start = Samples(beat * secPerBeat, rate);
            beat += note.beats;
            const size_t end = std::min(out.size(), Samples(beat * secPerBeat, rate));
            if (note.what == "R" || end <= start) continue;
            if (v.drums) {
                std::istringstream hits(note.what);
                std::string hit;
                // Numbers the hits within one note. Together with the voice and note index it
                // gives every hit a seed of its own, so the two sounds in "K+H" do not share
                // noise.
                uint32_t k = 0;
                while (std::getline(hits, hit, '+'))
                    DrumHit(hit[0], v.volume, Mix32(seed, Mix32(static_cast<uint32_t>(vi), Mix32(ni, k++))),
                            rate, start, end, out);
                continue;
            }
            // Note 69 is A4 at 440 Hz; C5 is 72 and comes out at about 523 Hz. Each octave step
            // moves the number by 12.
            const double f = 440.0 * std::pow(2.0, (NoteNumber(note.what) + 12 * v.octave - 69) / 12.0);
            const double len = static_cast<double>(end - start) / rate;
            // With a length of 0.5 s and a gate of 0.85 the fade starts at 0.425 s. At a gate of 1
            // there is no such gap, so a 4 ms fade at the end takes its place.
            const double held = len * v.gate;
            double phase = 0;
            for (size_t i = start; i < end; ++i) {
                const double t = static_cast<double>(i - start) / rate;
                double a = v.env.At(t, len);
                // After the gate the note fades to silence before its length is up.
                if (t > held)
                    a *= std::max(0.0, 1 - (t - held) / std::max(1e-4, len - held));
                else if (v.gate >= 1 && t > len - 0.004)
                    a *= std::max(0.0, (len - t) / 0.004);
                double ff = f;
                if (v.vibDepth > 0 && v.vibRate > 0)
                    ff *= std::pow(2.0, v.vibDepth * std::sin(kTau * v.vibRate * t) / 12);
                out[i] += static_cast<float>(v.volume * a * Osc(v.wave, phase, ff / rate, v.duty));
                phase = Wrap01(phase + ff / rate);
            }
        }
    }
    return true;
}

// Declared ahead because MixParts and RenderAny call each other.
bool RenderAny(const Json& j, int rate, uint32_t seed, Diagnostics& d, std::vector<float>& out, int depth);

// Renders each part into a buffer of its own, then adds it at its offset, scaled by its gain. A
// faulty part is reported and skipped so that the others are still checked, but the mix as a whole
// then fails.
bool MixParts(Params& p, int rate, uint32_t seed, std::vector<float>& out, int depth) {
    const Json* parts = p.Get("parts");
    if (!parts || !parts->is_array() || parts->empty()) {
        p.Fail("parts", "expected a list of {\"at\": seconds, \"gain\": 1, \"sound\": {...}}");
        return false;
    }
    if (!p.Finish()) return false;
    Diagnostics& d = p.diag();
    Diagnostics::Scope ps(d, "parts");
    out.clear();
    bool ok = true;
    for (size_t i = 0; i < parts->size(); ++i) {
        Diagnostics::Scope one(d, std::to_string(i));
        const Json& part = (*parts)[i];
        if (!part.is_object()) {
            ok = d.Error("expected {\"at\": seconds, \"gain\": 1, \"sound\": {...}}");
            continue;
        }
        Params pp(part, d);
        const double at = pp.Number("at", 0, 0, kMaxSeconds);
        const double gain = pp.Number("gain", 1, 0, 8);
        const Json* sound = pp.Get("sound");
        if (!sound) pp.Fail("sound", "missing");
        if (!pp.Finish()) {
            ok = false;
            continue;
        }
        std::vector<float> piece;
        Diagnostics::Scope ss(d, "sound");
        // Each part gets a seed from its position, so two identical noise parts differ, and
        // reordering parts changes their noise. The depth grows by one per nested mix.
        if (!RenderAny(*sound, rate, Mix32(seed, static_cast<uint32_t>(i) + 1), d, piece, depth + 1)) {
            ok = false;
            continue;
        }
        const size_t offset = Samples(at, rate);
        // The buffer grows to the furthest end so far: a 4410-sample piece at 0.5 s and 22050 Hz
        // needs 11025 + 4410 = 15435 samples. Gaps stay silent.
        if (out.size() < offset + piece.size()) out.resize(offset + piece.size(), 0.0f);
        for (size_t k = 0; k < piece.size(); ++k) out[offset + k] += static_cast<float>(gain * piece[k]);
    }
    return ok;
}

bool RenderAny(const Json& j, int rate, uint32_t seed, Diagnostics& d, std::vector<float>& out, int depth) {
    if (!j.is_object()) return d.Error("expected a recipe {\"recipe\": ...}");
    auto it = j.find("recipe");
    if (it == j.end() || !it->is_string()) return d.Error("missing \"recipe\" (" + Synth::RecipeList() + ")");
    const std::string& name = it->get_ref<const std::string&>();
    // The outermost recipe has depth 0, so nine levels pass; this bounds the recursion.
    if (depth > 8) return d.Error("mixes nested too deep");
    Params p(j, d);
    bool ok = false;
    if (name == "tone")
        ok = Tone(p, rate, out);
    else if (name == "noise")
        ok = Noise(p, rate, seed, out);
    else if (name == "meow")
        ok = Meow(p, rate, seed, out);
    else if (name == "melody")
        ok = Melody(p, rate, seed, out);
    else if (name == "mix")
        ok = MixParts(p, rate, seed, out, depth);
    else
        return d.Error("unknown recipe \"" + name + "\" (" + Synth::RecipeList() + ")");
    // Mainly for mixes, where an allowed offset plus an allowed length can exceed the limit.
    if (ok && out.size() > Samples(kMaxSeconds, rate)) return d.Error("longer than 120 s");
    return ok;
}

}  // namespace

bool Synth::Render(const nlohmann::ordered_json& recipe, uint32_t seed, Diagnostics& diag,
                   std::vector<float>& out) {
    std::vector<float> samples;
    // Generators overwrite their buffer, so a separate one is used here; the result is appended to
    // out, which stays unchanged on failure. Samples are not clamped to -1..1, so summed sounds
    // can go beyond that range.
    if (!RenderAny(recipe, rate_, seed, diag, samples, 0)) return false;
    out.insert(out.end(), samples.begin(), samples.end());
    return true;
}

bool Synth::IsRecipe(std::string_view name) {
    for (const char* r : kRecipes)
        if (name == r) return true;
    return false;
}

std::string Synth::RecipeList() {
    std::string out;
    for (const char* r : kRecipes) out += (out.empty() ? "" : ", ") + std::string(r);
    return out;
}

}  // namespace assetbake
