// Runs the WebAssembly module in a worker: a load blocks the thread it
// runs on, and the page must keep painting the progress bar meanwhile.
// Every request is answered in the order it came.

import { embedded } from "virtual:morvane-module";
import type { FromWorker, Json, ToWorker } from "./protocol";

declare const self: DedicatedWorkerGlobalScope;
declare function importScripts(...urls: string[]): void;

interface MorvaneModule {
  FS: {
    mkdir(path: string): void;
    writeFile(path: string, data: Uint8Array | string, options?: { canOwn?: boolean }): void;
    readFile(path: string): Uint8Array;
    readdir(path: string): string[];
    unlink(path: string): void;
    stat(path: string): { mode: number };
    isDir(mode: number): boolean;
  };
  cwrap(name: string, ret: string, args: string[]): (a: string) => string;
  _mr_warm(): number;
  mrProgress?: (position: number, max: number) => void;
}

const settingsDir = "/work/Einstellungen";
// The files the handlers write that the page keeps for the next visit.
const keptFiles = ["Einstellungen.txt", "Suchverlauf1.txt", "Suchverlauf2.txt", "Hinweis.txt"];

let module: MorvaneModule | null = null;
let call: ((request: string) => string) | null = null;
let lastFiles: Record<string, string> = {};
const pending: ToWorker[] = [];

function post(m: FromWorker): void {
  self.postMessage(m);
}

function toBase64(bytes: Uint8Array): string {
  let s = "";
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(s);
}

function fromBase64(text: string): Uint8Array {
  const s = atob(text);
  const out = new Uint8Array(s.length);
  for (let i = 0; i < s.length; ++i) out[i] = s.charCodeAt(i);
  return out;
}

function ensureDir(path: string): void {
  let at = "";
  for (const part of path.split("/").filter(Boolean)) {
    at += "/" + part;
    try {
      module!.FS.mkdir(at);
    } catch {
      // exists already
    }
  }
}

// The program's own files as they are now: the kept ones and the
// corrections below Strings.
function currentFiles(): Record<string, string> {
  const fs = module!.FS;
  const files: Record<string, string> = {};
  const visit = (dir: string, rel: string) => {
    let names: string[] = [];
    try {
      names = fs.readdir(dir);
    } catch {
      return;
    }
    for (const n of names) {
      if (n === "." || n === "..") continue;
      const p = dir + "/" + n;
      if (fs.isDir(fs.stat(p).mode)) visit(p, rel + n + "/");
      else files[rel + n] = toBase64(fs.readFile(p));
    }
  };
  for (const n of keptFiles) {
    try {
      files[n] = toBase64(fs.readFile(settingsDir + "/" + n));
    } catch {
      // not written yet
    }
  }
  visit(settingsDir + "/Strings", "Strings/");
  return files;
}

function reportFiles(): void {
  const files = currentFiles();
  const changed =
    Object.keys(files).length !== Object.keys(lastFiles).length ||
    Object.entries(files).some(([k, v]) => lastFiles[k] !== v);
  if (changed) {
    lastFiles = files;
    post({ kind: "files", files });
  }
}

function ask(request: Json): Json {
  try {
    return JSON.parse(call!(JSON.stringify(request)));
  } catch (e) {
    return { error: String(e), bad: true };
  }
}

// The finder's lists as the page last got them (their version): the page
// answers a key in a name field from them on its own thread, at once,
// while the same key goes on to the session here.
let finderVersion: number | null = null;
// After a load the page hears back also when the lists stay (a failed load).
function syncFinder(always = false): void {
  const text = call!(JSON.stringify({ op: "finderLists", since: finderVersion }));
  let a: Json;
  try {
    a = JSON.parse(text);
  } catch {
    return;
  }
  if (a.error || a.names === undefined) {
    // no session yet, or unchanged
    if (always) post({ kind: "finder", lists: null });
    return;
  }
  finderVersion = a.version;
  post({ kind: "finder", lists: text });
}

async function handle(m: ToWorker): Promise<void> {
  if (m.kind === "call") {
    // Several requests in one message (what the user changed, then the
    // handler) are answered together: one trip to the page instead of two.
    const requests: Json[] = Array.isArray(m.request) ? m.request : [m.request];
    const t0 = performance.now();
    const answers = requests.map(ask);
    const ms = performance.now() - t0;
    post({ kind: "answer", id: m.id, answer: Array.isArray(m.request) ? answers : answers[0], ms });
    if (requests.some((r) => r.op === "init" || r.op === "run" || r.op === "answer")) {
      reportFiles();
      syncFinder();
    }
    if (requests.some((r) => r.op === "init")) warm();
  } else if (m.kind === "read") {
    let text: string | null = null;
    try {
      text = new TextDecoder().decode(module!.FS.readFile(m.path));
    } catch {
      // not there
    }
    post({ kind: "answer", id: m.id, answer: text });
  } else if (m.kind === "load") {
    warmLoads = 0;
    const fs = module!.FS;
    // Each archive under its own name, so that the program names it as the
    // player knows it; the archives of the load before are let go first.
    const clear = (dir: string) => {
      ensureDir(dir);
      for (const n of fs.readdir(dir)) if (n !== "." && n !== "..") fs.unlink(dir + "/" + n);
    };
    const place = (dir: string, file: File) => dir + "/" + (file.name.replace(/[/\\\0]/g, "_") || "archive.big");
    clear("/input/main");
    clear("/input/english");
    let answer: Json;
    try {
      // Where the time goes, for the benchmark: reading the files, placing
      // them in the module's file system, the program's load.
      const t0 = performance.now();
      const main = place("/input/main", m.main);
      const english = m.english ? place("/input/english", m.english) : null;
      // Both files read at once; the file system keeps the bytes as they
      // were read, without a copy.
      const [mainBytes, englishBytes] = await Promise.all([m.main.arrayBuffer(), m.english?.arrayBuffer()]);
      fs.writeFile(main, new Uint8Array(mainBytes), { canOwn: true });
      if (english) fs.writeFile(english, new Uint8Array(englishBytes!), { canOwn: true });
      const t1 = performance.now();
      answer = ask({ op: "load", main, english });
      answer.timings = { files: t1 - t0, load: performance.now() - t1 };
    } catch (e) {
      // The file could not be read into the module's memory (too large, or
      // taken away meanwhile): the loaded data stays.
      answer = { loaded: false, readError: String(e) };
    }
    post({ kind: "answer", id: m.id, answer });
    reportFiles();
    syncFinder(true);
  }
}

async function start(base: string, files: Record<string, string>): Promise<void> {
  const t0 = performance.now();
  const options: Record<string, unknown> = {
    // Messages of the module go to the console, never to the network.
    print: (t: string) => console.log(t),
    printErr: (t: string) => console.warn(t),
  };
  let factory: (o: Record<string, unknown>) => Promise<MorvaneModule>;
  // The module compiled once, here, and handed to the page as well, which
  // runs a second instance of it for the finder (see syncFinder).
  const compiled: Promise<WebAssembly.Module> = embedded
    ? WebAssembly.compile(fromBase64(embedded.wasm).buffer as ArrayBuffer)
    : fetch(new URL("morvane-web.wasm", base).href)
        .then((r) => r.arrayBuffer())
        .then((b) => WebAssembly.compile(b));
  options.instantiateWasm = (
    imports: WebAssembly.Imports,
    receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void,
  ) => {
    compiled
      .then(async (wasm) => {
        post({ kind: "module", module: wasm, js: embedded ? embedded.js : null });
        receive(await WebAssembly.instantiate(wasm, imports), wasm);
      })
      .catch((err) => post({ kind: "failed", text: String(err) }));
    return {};
  };
  if (embedded) {
    // One file that opens from disk: the module's code and binary came with it.
    const url = URL.createObjectURL(new Blob([embedded.js], { type: "text/javascript" }));
    importScripts(url);
    URL.revokeObjectURL(url);
  } else {
    options.locateFile = (f: string) => new URL(f, base).href;
    importScripts(new URL("morvane-web.js", base).href);
  }
  factory = (self as unknown as { createMorvane: typeof factory }).createMorvane;
  module = await factory(options);
  module.mrProgress = (position: number, max: number) => post({ kind: "progress", position, max });
  call = module.cwrap("mr_call", "string", ["string"]);
  ensureDir(settingsDir);
  for (const [name, content] of Object.entries(files)) {
    const path = settingsDir + "/" + name;
    ensureDir(path.slice(0, path.lastIndexOf("/")));
    module.FS.writeFile(path, fromBase64(content));
  }
  lastFiles = files;
  post({ kind: "ready", ms: performance.now() - t0 });
}

// A few loads of the demo archives the module carries, one task each, from
// the session's start until the player's first load: the browser compiles
// the load's code fully meanwhile (see mr_warm). A request that comes waits
// for one of them at most (a few milliseconds).
let warmLoads = 12;
function warm(): void {
  if (warmLoads <= 0) return;
  busy = busy.then(() => {
    if (warmLoads > 0 && pending.length === 0) {
      --warmLoads;
      if (module!._mr_warm() === 0) warmLoads = 0;
    }
    setTimeout(warm, 0);
  });
}

let busy: Promise<void> = Promise.resolve();
self.onmessage = (e: MessageEvent<ToWorker>) => {
  const m = e.data;
  if (m.kind === "start") {
    busy = start(m.base, m.files).catch((err) => post({ kind: "failed", text: String(err) }));
    return;
  }
  pending.push(m);
  busy = busy.then(async () => {
    const next = pending.shift();
    if (next && module) await handle(next);
    else if (next && "id" in next) post({ kind: "answer", id: next.id, answer: { error: "module not ready" } });
  });
};
