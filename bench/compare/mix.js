// The operation mix of bench/huge_number_bench.cpp on the comparison library, with the same
// inputs. Prints one JSON object: operation name -> operations per second of this thread's CPU
// time, as the other side measures: on a shared machine the wall clock counts the time a side
// waits for a core, and the compiler's and collector's own threads work beside this one.
'use strict';
const Decimal = require('break_infinity.js');

const kCount = 1024;
const kSecondsPerOperation = Number(process.env.MIX_SECONDS || 0.5);

let seed = 12345;
function next() {
  seed = (seed * 48271) % 2147483647;
  return seed / 2147483647;
}
function below(n) {
  return Math.floor(next() * n);
}

const a = [], b = [], base = [], growth = [], level = [], count = [];
for (let i = 0; i < kCount; ++i) {
  const am = 1 + 9 * next();
  const ae = below(406) - 5;
  a.push(Decimal.fromMantissaExponent(am, ae));
  const bm = 1 + 9 * next();
  b.push(Decimal.fromMantissaExponent(bm, ae + below(17) - 8));
  growth.push(new Decimal(1.05 + 1.45 * next()));
  level.push(below(1000));
  count.push(1 + below(100));
  const baseMantissa = 1 + 9 * next();
  base.push(Decimal.fromMantissaExponent(baseMantissa, below(30)));
}

// One loop per operation, each summing what it gets so that the optimiser cannot drop the work
// (separate loops keep every call site to one shape of result).
const passes = {
  Add: () => { let s = 0; for (let i = 0; i < kCount; ++i) s += a[i].add(b[i]).mantissa; return s; },
  Multiply: () => { let s = 0; for (let i = 0; i < kCount; ++i) s += a[i].mul(b[i]).mantissa; return s; },
  Divide: () => { let s = 0; for (let i = 0; i < kCount; ++i) s += a[i].div(b[i]).mantissa; return s; },
  Compare: () => { let s = 0; for (let i = 0; i < kCount; ++i) s += a[i].lt(b[i]) ? 1 : 0; return s; },
  Pow: () => { let s = 0; for (let i = 0; i < kCount; ++i) s += growth[i].pow(level[i]).mantissa; return s; },
  Log10: () => { let s = 0; for (let i = 0; i < kCount; ++i) s += a[i].log10(); return s; },
  // Price of buying count levels from level: base * growth^level * (growth^count - 1) / (growth - 1).
  MultiBuy: () => {
    let s = 0;
    for (let i = 0; i < kCount; ++i) {
      const r = growth[i];
      s += base[i].mul(r.pow(level[i])).mul(r.pow(count[i]).sub(1)).div(r.sub(1)).mantissa;
    }
    return s;
  },
};

const fs = require('fs');
// This thread's CPU time in nanoseconds: the first field of the kernel's schedstat.
function threadCpuNanoseconds() {
  return Number(fs.readFileSync('/proc/thread-self/schedstat', 'utf8').split(' ')[0]);
}

let sink = 0;
function measure(pass) {
  const warmUpEnd = process.hrtime.bigint() + 200_000_000n;
  while (process.hrtime.bigint() < warmUpEnd) sink += pass();
  // The wall clock only bounds the run: it is cheap to read, the CPU time is read at the ends.
  let done = 0;
  const cpuStart = threadCpuNanoseconds();
  const end = process.hrtime.bigint() + BigInt(Math.round(kSecondsPerOperation * 1e9));
  while (process.hrtime.bigint() < end) {
    for (let k = 0; k < 16; ++k) sink += pass();
    done += 16;
  }
  return (done * kCount) / ((threadCpuNanoseconds() - cpuStart) / 1e9);
}

const result = {};
for (const [name, pass] of Object.entries(passes)) result[name] = measure(pass);
if (Number.isNaN(sink)) result.sink = sink;
process.stdout.write(JSON.stringify(result) + '\n');
