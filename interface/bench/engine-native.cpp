// The Monte Carlo of the engine written plainly in C++, as the yardstick for the TypeScript
// build: same plan preparation, generator, normal draws, year rules and percentiles.
// Usage: engine-native PLAN_FILE SEED RUNS:REPEATS...  → JSON timings on standard output.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A kind of "roth" or "taxable" picks that pot and anything else counts as pre-tax; contribution
// is a yearly amount, and match, a percentage of income, is added for pre-tax accounts only.
struct Account { std::string kind; double balance, contribution, match; };
struct Event { double year, amount; std::string kind; };

// Rates and spending shares are percentages, so 7 means 7 %; a partner claim age or pension start
// left at 0 takes a default in prepare.
struct Plan {
  double baseYear = 0, age = 0, retirementAge = 0, annualIncome = 0;
  bool partnerEnabled = false;
  double partnerAge = 0, partnerMonthly = 0, partnerClaimAge = 0;
  double expectedReturn = 0, inflation = 0, stdev = 0, taxRate = 0, retireSpending = 0;
  double gogo = 0, slow = 0, nogo = 0, phase2Age = 0, phase3Age = 0, horizonAge = 0;
  double ssMonthly = 0, ssClaimAge = 0, otherMonthly = 0;
  double pensionMonthly = 0, pensionStart = 0, pensionCola = 0;
  std::vector<Account> accounts;
  std::vector<std::pair<double, double>> lots;
  std::vector<Event> events;
};

Plan readPlan(const char* path) {
  Plan p;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string key;
    s >> key;
    if (key == "base_year") s >> p.baseYear;
    else if (key == "profile") s >> p.age >> p.retirementAge >> p.annualIncome;
    else if (key == "partner") { int e; s >> e >> p.partnerAge >> p.partnerMonthly >> p.partnerClaimAge; p.partnerEnabled = e != 0; }
    else if (key == "assumptions")
      s >> p.expectedReturn >> p.inflation >> p.stdev >> p.taxRate >> p.retireSpending >> p.gogo >> p.slow >> p.nogo >>
          p.phase2Age >> p.phase3Age >> p.horizonAge;
    else if (key == "social_security") s >> p.ssMonthly >> p.ssClaimAge;
    else if (key == "other") s >> p.otherMonthly;
    else if (key == "pension") s >> p.pensionMonthly >> p.pensionStart >> p.pensionCola;
    else if (key == "account") { Account a; s >> a.kind >> a.balance >> a.contribution >> a.match; p.accounts.push_back(a); }
    else if (key == "lot") { double sh, pr; s >> sh >> pr; p.lots.emplace_back(sh, pr); }
    else if (key == "event") { Event e; s >> e.year >> e.amount >> e.kind; p.events.push_back(e); }
  }
  return p;
}

// What every run shares, with one vector entry per year. Phase 0 is work; 1 to 3 are the
// retirement spending stages.
struct Prepared {
  int years = 0;
  double taxRate = 0, openTrad = 0, openRoth = 0, openTaxable = 0, tradC = 0, rothC = 0, taxableC = 0;
  std::vector<int> phase;
  std::vector<double> inflows, need, divisor;
};

Prepared prepare(const Plan& p) {
  Prepared r;
  // Both end years count: age 40 to horizon 95 gives 56 years, and a horizon below the age gives
  // none.
  r.years = p.horizonAge >= p.age ? static_cast<int>(std::floor(p.horizonAge - p.age)) + 1 : 0;
  for (auto& [shares, price] : p.lots) r.openTaxable += shares * price;
  for (auto& a : p.accounts) {
    if (a.kind == "roth") { r.openRoth += a.balance; r.rothC += a.contribution; }
    else if (a.kind == "taxable") { r.openTaxable += a.balance; r.taxableC += a.contribution; }
    else { r.openTrad += a.balance; r.tradC += a.contribution; r.tradC += p.annualIncome * a.match / 100; }
  }
  r.taxRate = p.taxRate / 100;
  double i = p.inflation / 100;
  double birth = p.baseYear - p.age;
  // Withdrawals from pre-tax money become compulsory at 72, 73 or 75 by birth year; someone born
  // in 1955 gets 73.
  double rmdAge = birth <= 1950 ? 72 : birth <= 1959 ? 73 : 75;
  double partnerClaim = p.partnerClaimAge != 0 ? p.partnerClaimAge : 67;
  double pensionStart = p.pensionStart != 0 ? p.pensionStart : 65;
  r.phase.resize(r.years); r.inflows.resize(r.years); r.need.resize(r.years); r.divisor.resize(r.years);
  for (int k = 0; k < r.years; k++) {
    // f turns base-year money into year k's money: 3 % inflation makes it 1 in year 0 and about
    // 1.34 in year 10.
    double a = p.age + k, f = std::pow(1 + i, k), year = p.baseYear + k, in = 0, out = 0;
    for (auto& e : p.events) {
      if (e.year != year) continue;
      if (e.kind == "inflow") in += e.amount * f; else out += e.amount * f;
    }
    r.inflows[k] = in;
    if (a < p.retirementAge) { r.phase[k] = 0; r.need[k] = out > 0 ? out : 0; continue; }
    double share = a < p.phase2Age ? p.gogo : a < p.phase3Age ? p.slow : p.nogo;
    r.phase[k] = a < p.phase2Age ? 1 : a < p.phase3Age ? 2 : 3;
    double spend = p.retireSpending * share / 100 * f + out;
    double ss = a >= p.ssClaimAge ? p.ssMonthly * 12 * f : 0;
    // The partner's age follows from the gap: with 60 and 57 at the start, the partner reaches 67
    // when a is 70.
    if (p.partnerEnabled && a - (p.age - p.partnerAge) >= partnerClaim) ss += p.partnerMonthly * 12 * f;
    // The pension rises at its own rate from its own start: begun at 65 with 2 %, it pays 1.0404
    // times the amount at 67.
    double pension = a >= pensionStart ? p.pensionMonthly * 12 * std::pow(1 + p.pensionCola / 100, a - pensionStart) : 0;
    double income = ss + pension + p.otherMonthly * 12;
    r.need[k] = std::max(0.0, spend - income);
    // The divisor falls in a straight line, 24.6 at 75 and 16.75 at 85, but not below 2; 0 tells
    // run that nothing is compulsory yet.
    r.divisor[k] = a >= rmdAge ? std::max(2.0, 24.6 - (a - 75) * 0.785) : 0;
  }
  return r;
}

// Returns true when no year falls short; writes year k's total to total[k * stride], straight
// into the year-major buffer as the engine does.
bool run(const Prepared& p, const double* returns, double* total, size_t stride) {
  // Copies of the opening pots, so one Prepared serves every run; keep is the part of a pre-tax
  // withdrawal left after tax.
  double keep = 1 - p.taxRate, trad = p.openTrad, roth = p.openRoth, taxable = p.openTaxable;
  bool anyShort = false;
  for (int k = 0; k < p.years; k++) {
    double g = 1 + returns[k];
    bool shortYear = false;
    taxable += p.inflows[k];
    if (p.phase[k] == 0) {
      double out = p.need[k];
      if (out > 0) { double paid = std::min(taxable, out); taxable -= paid; shortYear = out - paid > 1; }
      // Contributions come after the outflow, so they cannot pay it, and before growth, so they
      // earn the year's return.
      trad = (trad + p.tradC) * g; roth = (roth + p.rothC) * g; taxable = (taxable + p.taxableC) * g;
    } else {
      double need = p.need[k];
      if (p.divisor[k] > 0 && trad > 0) {
        // Taken even when nothing is needed: 246,000 at 24.6 gives 10,000, or 8,000 after 20 %
        // tax; a need of 5,000 leaves 3,000 for the taxable pot.
        double rmd = trad / p.divisor[k];
        trad -= rmd;
        double afterTax = rmd * keep, used = std::min(afterTax, need);
        need -= used; taxable += afterTax - used;
      }
      double x = std::min(taxable, need); taxable -= x; need -= x;
      // Grossed up for tax: a need of 8,000 at keep 0.8 draws 10,000, while a pot of only 4,000
      // covers 3,200 of it.
      if (need > 0 && trad > 0) { double gross = std::min(trad, need / keep); trad -= gross; need -= gross * keep; }
      if (need > 0 && roth > 0) { double y = std::min(roth, need); roth -= y; need -= y; }
      shortYear = need > 1;
      trad *= g; roth *= g; taxable *= g;
    }
    total[k * stride] = trad + roth + taxable;
    // The run goes on after a shortfall, since the percentiles need a total for every year.
    anyShort = anyShort || shortYear;
  }
  return !anyShort;
}

struct Mulberry32 {
  uint32_t state;
  double next() {
    // Unsigned 32-bit wrap-around is part of the generator; the final division by 2^32 gives
    // values from 0 up to but not including 1.
    state += 0x6D2B79F5u;
    uint32_t z = (state ^ (state >> 15)) * (state | 1u);
    z = (z + (z ^ (z >> 7)) * (z | 61u)) ^ z;
    return static_cast<double>(z ^ (z >> 14)) / 4294967296.0;
  }
};

// Box-Muller: two uniform draws make one normal value. A zero u1 is drawn again because its
// logarithm is infinite.
double normal(Mulberry32& src) {
  double u1 = src.next();
  while (u1 == 0) u1 = src.next();
  double u2 = src.next();
  while (u2 == 0) u2 = src.next();
  return std::sqrt(-2 * std::log(u1)) * std::cos(2 * M_PI * u2);
}

struct Result { double success, endP10, endP50, endP90; std::vector<double> p10, p50, p90; };

Result simulate(const Plan& plan, int runs, uint32_t seed, bool fullSort) {
  Prepared p = prepare(plan);
  Mulberry32 src{seed};
  double mu = plan.expectedReturn / 100, sigma = plan.stdev / 100;
  std::vector<double> returns(p.years), totals(static_cast<size_t>(p.years) * runs);
  int successes = 0;
  for (int r = 0; r < runs; r++) {
    // One generator feeds all runs, run by run and year by year; changing this order changes the
    // figures for a seed.
    for (int k = 0; k < p.years; k++) returns[k] = mu + sigma * normal(src);
    if (run(p, returns.data(), totals.data() + r, static_cast<size_t>(runs))) successes++;
  }
  auto index = [runs](double q) { return std::min(static_cast<int>(std::floor(q * runs)), runs - 1); };
  Result res{static_cast<double>(successes) / runs, 0, 0, 0, {}, {}, {}};
  for (int k = 0; k < p.years; k++) {
    double* block = totals.data() + static_cast<size_t>(k) * runs;
    int i10 = index(0.1), i50 = index(0.5), i90 = index(0.9);
    // Partitioning needs three separate positions: 2 runs give 0, 1 and 1, and the third call
    // would start past its target.
    if (fullSort || i10 == i50 || i90 == i50) {
      std::sort(block, block + runs);
    } else {
      // Once the median is in place, no larger total lies before it and no smaller one after, so
      // each outer percentile is sought on its own side alone.
      std::nth_element(block, block + i50, block + runs);
      std::nth_element(block, block + i10, block + i50);
      std::nth_element(block + i50 + 1, block + i90, block + runs);
    }
    res.p10.push_back(block[i10]); res.p50.push_back(block[i50]); res.p90.push_back(block[i90]);
  }
  res.endP10 = res.p10.back(); res.endP50 = res.p50.back(); res.endP90 = res.p90.back();
  return res;
}

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

struct Timing { double wall, cpu; Result last; };

// Median elapsed and processor time of `repeats` calls, after three warm-up calls.
Timing timeRuns(const Plan& plan, int runs, uint32_t seed, int repeats, bool fullSort) {
  Result res = simulate(plan, runs, seed, fullSort);
  for (int w = 0; w < 3; w++) res = simulate(plan, runs, seed, fullSort);
  std::vector<double> wall, cpu;
  for (int r = 0; r < repeats; r++) {
    auto start = std::chrono::steady_clock::now();
    double cpuStart = cpuMs();
    res = simulate(plan, runs, seed, fullSort);
    cpu.push_back(cpuMs() - cpuStart);
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  // With an even count this is the upper middle value, the third of four; the two medians may come
  // from different calls.
  return {wall[wall.size() / 2], cpu[cpu.size() / 2], res};
}

int main(int argc, char** argv) {
  if (argc < 4) { std::fprintf(stderr, "usage: %s PLAN SEED RUNS:REPEATS...\n", argv[0]); return 2; }
  Plan plan = readPlan(argv[1]);
  auto seed = static_cast<uint32_t>(std::stoul(argv[2]));
  std::printf("[");
  for (int i = 3; i < argc; i++) {
    std::string spec = argv[i];
    // "10000:20" means 10,000 runs timed 20 times; without a colon the one number serves as both.
    int runs = std::stoi(spec.substr(0, spec.find(':')));
    int repeats = std::stoi(spec.substr(spec.find(':') + 1));
    Timing select = timeRuns(plan, runs, seed, repeats, false);
    Timing sorted = timeRuns(plan, runs, seed, repeats, true);
    std::printf("%s{\"runs\":%d,\"wallMs\":%.4f,\"cpuMs\":%.4f,\"sortWallMs\":%.4f,\"sortCpuMs\":%.4f,"
                "\"success\":%.6f,\"endP50\":%.6f}",
                i > 3 ? "," : "", runs, select.wall, select.cpu, sorted.wall, sorted.cpu, select.last.success,
                select.last.endP50);
  }
  std::printf("]\n");
  return 0;
}
