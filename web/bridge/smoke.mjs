// Starts the page's module under node as the page's worker does and drives
// it through its one call: the start, a load of archives written into its
// file system, a unit shown. Prints the time to a ready module and fails
// (exit code 1) on any answer that is not what the page relies on.
//
//   node --no-experimental-fetch web/bridge/smoke.mjs MODULE.js MAIN.big [ENGLISH.big]
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { performance } from "node:perf_hooks";
import path from "node:path";

const [modulePath, mainPath, englishPath] = process.argv.slice(2);
const createMorvane = createRequire(import.meta.url)(path.resolve(modulePath));

const started = performance.now();
const M = await createMorvane({ print: () => {}, printErr: (t) => console.error(t) });
const ready = performance.now() - started;
const progress = [];
M.mrProgress = (position, max) => progress.push([position, max]);
const call = M.cwrap("mr_call", "string", ["string"]);
const ask = (request) => JSON.parse(call(JSON.stringify(request)));
const fail = (what, answer) => {
  console.error(`module: ${what}: ${JSON.stringify(answer).slice(0, 400)}`);
  process.exit(1);
};

let a = ask({ op: "init", language: "English" });
if (a.error || !a.view?.full || a.view.Button1?.enabled !== false) fail("init", a);
M.FS.mkdir("/input");
M.FS.writeFile("/input/main.big", readFileSync(mainPath));
if (englishPath) M.FS.writeFile("/input/english.big", readFileSync(englishPath));
a = ask({ op: "load", main: "/input/main.big", english: englishPath ? "/input/english.big" : null });
if (!a.loaded || a.view.Button1.enabled !== true || !a.message) fail("load", a);
if (progress.length === 0) fail("load without progress", a);
ask({ op: "set", controls: { Edit1: { text: "VarnSwordsman" } } });
a = ask({ op: "run", handler: "Button1Click", args: [] });
if (a.status !== "done" || !(a.view.Memo1?.lines?.length > 0)) fail("Button1Click", a);
a = ask({ op: "run", handler: "NoSuchHandler", args: [] });
if (!a.bad) fail("an unknown handler", a);
console.log(`module: ready in ${ready.toFixed(0)} ms; init, load, set and run answered`);
