#include "ephemeris/angles.h"
#include "ephemeris/lane_series.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace dunmoral::ephemeris {

namespace {

// How far a term can reach over the model's years: |A| |tau|^alpha at
// |tau| = 6 millennia (-4000 is 6 from J2000).
constexpr double kTauReach = 6.0;

// The bound of each tier's cosine (lane_kernel.h), and what the whole
// series may lose to the shorter ones: the sum of |A| |tau|^alpha times the
// bound over the terms of a tier stays within a budget, radians (L, B) or AU
// (R). 1e-10 rad is 2e-5 arcsecond, 5e-4 s of the Sun's motion, at worst,
// with every term's error at its bound and of one sign.
constexpr double kTierBound[kCosTiers] = {3e-16, 2.3e-10, 6.8e-6};
constexpr double kFullBudget = 1e-10;
// The quick longitude, for a first step within a minute of arc: 1e-7 rad.
constexpr double kQuickBudget = 1e-7;

struct BlockStore {
    std::vector<double> a, b, c, ac;
    int power = 0;
    int tier = kCosFull;
    bool withRate = false;
};

struct SeriesStore {
    std::vector<BlockStore> stores;
    std::vector<LaneBlock> blocks;
};

void PadToLanes(std::vector<double>& v) {
    while (v.size() % kLanes != 0) v.push_back(0.0);
}

// Each kept term's tier: from the smallest reach up, the shortest tier
// while its budget lasts, then the next.
std::vector<std::vector<int>> AssignTiers(const VsopSeries (&series)[kVsopPowers], int maxTerms,
                                          double budget) {
    struct Reach {
        double reach;
        int power, index;
    };
    std::vector<Reach> reaches;
    std::vector<std::vector<int>> tiers(kVsopPowers);
    for (int p = 0; p < kVsopPowers; ++p) {
        const int n = std::min(series[p].count, maxTerms);
        tiers[static_cast<std::size_t>(p)].assign(static_cast<std::size_t>(n), kCosFull);
        double tauPower = 1.0;  // exact: 6^5 is 7776
        for (int k = 0; k < p; ++k) tauPower *= kTauReach;
        for (int i = 0; i < n; ++i) reaches.push_back({std::fabs(series[p].terms[i].a) * tauPower, p, i});
    }
    std::stable_sort(reaches.begin(), reaches.end(),
                     [](const Reach& x, const Reach& y) { return x.reach < y.reach; });
    int tier = kCosShort;
    double spent = 0.0;
    for (const Reach& r : reaches) {
        while (tier > kCosFull && spent + r.reach * kTierBound[tier] > budget) {
            --tier;
            spent = 0.0;
        }
        spent += r.reach * kTierBound[tier];
        tiers[static_cast<std::size_t>(r.power)][static_cast<std::size_t>(r.index)] = tier;
    }
    return tiers;
}

// The first maxTerms terms of each power, the first rateTerms of them with
// rates, in blocks by (rate, tier), each block in published order.
void Pack(const VsopSeries (&series)[kVsopPowers], int maxTerms, int rateTerms, double budget,
          SeriesStore& store, LaneSeries& out) {
    const std::vector<std::vector<int>> tiers = AssignTiers(series, maxTerms, budget);
    for (int p = 0; p < kVsopPowers; ++p) {
        const int n = std::min(series[p].count, maxTerms);
        for (const bool withRate : {true, false}) {
            for (int tier = kCosFull; tier < kCosTiers; ++tier) {
                BlockStore block;
                block.power = p;
                block.tier = tier;
                block.withRate = withRate;
                for (int i = 0; i < n; ++i) {
                    if ((i < rateTerms) != withRate) continue;
                    if (tiers[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)] != tier) continue;
                    const VsopTerm& t = series[p].terms[i];
                    block.a.push_back(t.a);
                    block.b.push_back(t.b);
                    block.c.push_back(t.c);
                    block.ac.push_back(t.a * t.c);
                }
                if (block.a.empty()) continue;
                for (auto* v : {&block.a, &block.b, &block.c, &block.ac}) PadToLanes(*v);
                store.stores.push_back(std::move(block));
            }
        }
    }
    for (const BlockStore& s : store.stores) {
        store.blocks.push_back({s.a.data(), s.b.data(), s.c.data(), s.ac.data(),
                                static_cast<int>(s.a.size()), s.tier, s.withRate});
    }
    std::size_t first = 0;
    for (int p = 0; p < kVsopPowers; ++p) {
        std::size_t last = first;
        while (last < store.stores.size() && store.stores[last].power == p) ++last;
        out.powers[p] = {store.blocks.data() + first, static_cast<int>(last - first)};
        first = last;
    }
}

struct NutationStore {
    std::vector<double> multiplier[5], s, sT, c, argumentRate;
};

void PackNutation(NutationStore& store, LaneNutation& out) {
    for (const NutationTerm& t : kNutationPsi) {
        double argumentRate = 0.0;  // arcseconds per century
        for (int k = 0; k < 5; ++k) {
            const double m = static_cast<double>(t.multiplier[k]);
            store.multiplier[k].push_back(m);
            argumentRate += m * kDelaunayPoly[k][1];
        }
        store.s.push_back(t.s);
        store.sT.push_back(t.sT);
        store.c.push_back(t.c);
        store.argumentRate.push_back(argumentRate * kArcsecond);
    }
    for (auto& v : store.multiplier) PadToLanes(v);
    for (auto* v : {&store.s, &store.sT, &store.c, &store.argumentRate}) PadToLanes(*v);
    for (int k = 0; k < 5; ++k) out.multiplier[k] = store.multiplier[k].data();
    out.s = store.s.data();
    out.sT = store.sT.data();
    out.c = store.c.data();
    out.argumentRate = store.argumentRate.data();
    out.largeCount = 16;
    out.count = static_cast<int>(store.s.size());
}

struct PeriodicStore {
    std::vector<double> frequency, cos1, cos2, sin1, sin2;
};

template <std::size_t N>
void PackPeriodic(const VondrakTerm (&terms)[N], PeriodicStore& store, LanePeriodic& out) {
    for (const VondrakTerm& t : terms) {
        store.frequency.push_back(kTwoPi / t.periodCenturies);
        store.cos1.push_back(t.cos1);
        store.cos2.push_back(t.cos2);
        store.sin1.push_back(t.sin1);
        store.sin2.push_back(t.sin2);
    }
    for (auto* v : {&store.frequency, &store.cos1, &store.cos2, &store.sin1, &store.sin2}) PadToLanes(*v);
    out = {store.frequency.data(), store.cos1.data(), store.cos2.data(), store.sin1.data(),
           store.sin2.data(), static_cast<int>(store.frequency.size())};
}

struct AllStores {
    SeriesStore longitude, latitude, distance, quickLongitude;
    NutationStore nutation;
    PeriodicStore eclipticPole, equatorPole;
    LaneTables tables;
    AllStores() {
        constexpr int kAll = 1 << 30;
        // The rates need only be right to about 1e-6 of the motion, for a
        // Newton step: the largest terms give that.
        constexpr int kRateTerms = 80;
        Pack(kEarthL, kAll, kRateTerms, kFullBudget, longitude, tables.longitude);
        Pack(kEarthB, kAll, kRateTerms, kFullBudget, latitude, tables.latitude);
        // Eight terms of each power: R within 2e-5 AU, the light time within
        // 0.01 s, the longitude within 0.0005".
        Pack(kEarthR, 8, 0, kFullBudget, distance, tables.distance);
        // Six terms of each power: within about a minute of arc.
        Pack(kEarthL, 6, 6, kQuickBudget, quickLongitude, tables.quickLongitude);
        PackNutation(nutation, tables.nutation);
        PackPeriodic(kEclipticPolePeriodic, eclipticPole, tables.eclipticPole);
        PackPeriodic(kEquatorPolePeriodic, equatorPole, tables.equatorPole);
    }
};

const LaneKernel& BestLaneKernel() {
    static const LaneKernel* const best = [] {
        const LaneKernel* avx2 = Avx2LaneKernel();
        return avx2 != nullptr ? avx2 : &lanes_baseline::kKernel;
    }();
    return *best;
}

std::atomic<bool> baselineOnly{false};

}  // namespace

struct LanePackedSeries::Store {
    SeriesStore series;
};

LanePackedSeries::LanePackedSeries(const VsopSeries (&series)[kVsopPowers], int maxTerms, int rateTerms,
                                   double budgetUnits)
    : store_(std::make_unique<Store>()) {
    Pack(series, maxTerms, rateTerms, budgetUnits, store_->series, series_);
}

LanePackedSeries::~LanePackedSeries() = default;

const LaneTables& PackedLaneTables() {
    static const AllStores stores;
    return stores.tables;
}

const LaneKernel* Avx2LaneKernel() {
#ifdef DUNMORAL_HAVE_AVX2_LANES
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return &lanes_avx2::kKernel;
#endif
    return nullptr;
}

const LaneKernel& ActiveLaneKernel() {
    return baselineOnly.load(std::memory_order_relaxed) ? lanes_baseline::kKernel : BestLaneKernel();
}

void UseBaselineLaneKernel(bool baseline) { baselineOnly.store(baseline, std::memory_order_relaxed); }

}  // namespace dunmoral::ephemeris
