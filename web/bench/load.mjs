// The load of the page's module alone, under node: the archives placed in
// its file system, then the bridge's load, RUNS times in one module (the
// median counts; the first run also pays for the memory's growth). Compare
// with the native release build's "bench_load --once" on the same archives.
//
//   node --no-experimental-fetch web/bench/load.mjs MODULE.js MAIN.big [ENGLISH.big [RUNS]]
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { performance } from "node:perf_hooks";
import path from "node:path";

const [modulePath, mainPath, englishPath, runsText = "5"] = process.argv.slice(2);
const createMorvane = createRequire(import.meta.url)(path.resolve(modulePath));
const M = await createMorvane({ print: () => {}, printErr: (t) => console.error(t) });
const call = M.cwrap("mr_call", "string", ["string"]);
const ask = (request) => JSON.parse(call(JSON.stringify(request)));
ask({ op: "init", language: "English" });
const main = readFileSync(mainPath);
const english = englishPath ? readFileSync(englishPath) : null;
M.FS.mkdir("/input");
const place = [],
  load = [];
for (let run = 0; run < Number(runsText); ++run) {
  const t0 = performance.now();
  M.FS.writeFile("/input/main.big", main);
  if (english) M.FS.writeFile("/input/english.big", english);
  const t1 = performance.now();
  const a = ask({ op: "load", main: "/input/main.big", english: english ? "/input/english.big" : null });
  const t2 = performance.now();
  if (!a.loaded) {
    console.error(`not loaded: ${a.message}`);
    process.exit(1);
  }
  place.push(t1 - t0);
  load.push(t2 - t1);
}
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const all = (xs) => xs.map((x) => x.toFixed(0)).join(" ");
console.log(`placing the files: median ${median(place).toFixed(0)} ms (${all(place)})`);
console.log(`load:              median ${median(load).toFixed(0)} ms (${all(load)})`);
