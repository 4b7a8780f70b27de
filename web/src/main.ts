// The page: shows the view the module's handlers write and hands the
// user's actions back to them. The program's rules all live in the module;
// this file only lays out, forwards and keeps.

import "./style.css";
import MorvaneWorker from "./worker?worker&inline";
import type { FromWorker, Json, ToWorker } from "./protocol";
import { fallback } from "./texts";
import { renderPane } from "./panes";
import { SortTable, csvOf, download } from "./tables";
import { drawFight } from "./chart";

type Lang = "Deutsch" | "English";

const $ = <T extends HTMLElement = HTMLElement>(sel: string) => document.querySelector<T>(sel)!;
const ctl = <T extends HTMLElement = HTMLElement>(name: string) =>
  document.querySelector<T>(`[data-control="${name}"]`);

// ---------------------------------------------------------------- worker

const worker = new MorvaneWorker();
let nextId = 1;
const waiting = new Map<number, (a: Json) => void>();
let readyResolve: (ms: number) => void;
let readyReject: (e: string) => void;
const ready = new Promise<number>((res, rej) => {
  readyResolve = res;
  readyReject = rej;
});

// The module's time for the last call answered (for the benchmark).
let lastCallMs = 0;

function send(m: ToWorker): void {
  worker.postMessage(m);
}

function request(req: Json): Promise<Json> {
  const id = nextId++;
  return new Promise((resolve) => {
    waiting.set(id, resolve);
    send({ kind: "call", id, request: req });
  });
}

worker.onmessage = (e: MessageEvent<FromWorker>) => {
  const m = e.data;
  if (m.kind === "answer") {
    lastCallMs = m.ms ?? 0;
    waiting.get(m.id)?.(m.answer);
    waiting.delete(m.id);
  } else if (m.kind === "progress") showProgress(m.position, m.max);
  else if (m.kind === "files") keepFiles(m.files);
  else if (m.kind === "module") startPageFinder(m.module, m.js);
  else if (m.kind === "finder") takeFinderLists(m.lists);
  else if (m.kind === "ready") readyResolve(m.ms);
  else if (m.kind === "failed") readyReject(m.text);
};

// ---------------------------------------------------------------- the finder on the page's thread

// The worker hands its answer to the page only after the browser's next
// frame, too late for a keystroke. So a second instance of the same module
// runs on the page's thread with the finder's lists the worker sends after
// each change of them, and shows a key's result list and completion at
// once; the key still goes to the worker's session, whose answer follows
// with the same view. Without it (still starting, or failed) the page waits
// for the worker as before.
interface PageModule {
  _malloc(n: number): number;
  _free(p: number): void;
  _mr_call(p: number): number;
  stringToUTF8(s: string, p: number, max: number): void;
  UTF8ToString(p: number): string;
}
let pageModule: PageModule | null = null;
let finderLists: string | null = null;
let finderReady = false;
let finderStale = false;

async function startPageFinder(wasm: WebAssembly.Module, js: string | null): Promise<void> {
  try {
    const code = js ?? (await (await fetch(new URL("morvane-web.js", document.baseURI).href)).text());
    const factory = new Function(`${code}\nreturn createMorvane;`)() as (o: object) => Promise<PageModule>;
    pageModule = await factory({
      print: (t: string) => console.log(t),
      printErr: (t: string) => console.warn(t),
      instantiateWasm: (imports: WebAssembly.Imports, receive: (i: WebAssembly.Instance, m: WebAssembly.Module) => void) => {
        WebAssembly.instantiate(wasm, imports).then((i) => receive(i, wasm));
        return {};
      },
    });
    if (finderLists) takeFinderLists(finderLists);
  } catch (e) {
    console.warn("the finder answers from the worker only:", e);
  }
}

// A request to the page's module; the text goes through its heap, not its
// stack, as the lists are large.
function pageCall(text: string): Json {
  const M = pageModule!;
  const size = text.length * 3 + 1;
  const p = M._malloc(size);
  try {
    M.stringToUTF8(text, p, size);
    return JSON.parse(M.UTF8ToString(M._mr_call(p)));
  } finally {
    M._free(p);
  }
}

function takeFinderLists(lists: string | null): void {
  finderStale = false;
  if (lists === null) return; // the lists stay as they were
  finderLists = lists;
  if (!pageModule) return;
  const t0 = performance.now();
  finderReady = !pageCall(`{"op":"finderSet",${lists.slice(1)}`).error;
  timings.finderLists.push(performance.now() - t0);
  finderLists = null;
}

// A key's result list and completion for a name field, from the page's
// module; false when it cannot answer (the worker's answer will).
function answerKeyHere(field: number, el: HTMLInputElement, typed: { text: string }, complete: boolean): boolean {
  if (!finderReady || finderStale) return false;
  const index = (n: number) => ctl<HTMLSelectElement>(`ComboBox${n}`)?.selectedIndex ?? -1;
  const t0 = performance.now();
  const a = pageCall(
    JSON.stringify({ op: "find", text: typed.text, category: index(field + 1), mode: index(field + 6), unit: field % 2 === 1, complete }),
  );
  timings.keysHereModule.push(performance.now() - t0);
  if (a.error) return false;
  // The field first: its selection set after the list changed would lay
  // out the new list at once instead of with the next frame.
  if (a.edit) {
    el.value = a.edit.text;
    el.setSelectionRange(toUnits(a.edit.text, a.edit.selStart), toUnits(a.edit.text, a.edit.selStart + a.edit.selLength));
  }
  const name = `ListBox${field}`;
  view[name] = { ...view[name], lines: a.lines, index: -1 };
  setOptions(ctl<HTMLSelectElement>(name)!, a.lines, -1);
  return true;
}

// User actions run one after another, each after the answer of the one
// before: a keystroke's completion must be there before the next key.
let chain: Promise<unknown> = Promise.resolve();
function queue(task: () => Promise<unknown>): Promise<unknown> {
  chain = chain.then(task).catch((e) => notice(String(e), true));
  return chain;
}

async function run(handler: string, ...args: Json[]): Promise<Json> {
  const a = await request({ op: "run", handler, args });
  handleAnswer(a);
  return a;
}

// What the user changed, then the handler, in one request to the worker.
type Step = [Record<string, Json>, string, ...Json[]];
async function setRunAll(steps: Step[]): Promise<Json> {
  const requests: Json[] = [];
  for (const [controls, handler, ...args] of steps) {
    for (const [name, props] of Object.entries(controls)) view[name] = { ...view[name], ...props };
    requests.push({ op: "set", controls }, { op: "run", handler, args });
  }
  const answers: Json[] = await request(requests);
  for (let i = 0; i < answers.length; i += 2) {
    if (answers[i].error) notice(answers[i].error, true);
    handleAnswer(answers[i + 1]);
  }
  return answers[answers.length - 1];
}
const setRun = (controls: Record<string, Json>, handler: string, ...args: Json[]) =>
  setRunAll([[controls, handler, ...args]]);

async function set(controls: Record<string, Json>): Promise<void> {
  for (const [name, props] of Object.entries(controls)) view[name] = { ...view[name], ...props };
  const a = await request({ op: "set", controls });
  if (a.error) notice(a.error, true);
}

// ---------------------------------------------------------------- kept files

const storeKey = "morvane.files";
const langKey = "morvane.language";
let keptFiles: Record<string, string> = {};

function keepFiles(files: Record<string, string>): void {
  keptFiles = files;
  try {
    localStorage.setItem(storeKey, JSON.stringify(files));
  } catch {
    // storage full or switched off: the session still works, it is only not kept
  }
}

function storedFiles(): Record<string, string> {
  try {
    return JSON.parse(localStorage.getItem(storeKey) ?? "{}");
  } catch {
    return {};
  }
}

// ---------------------------------------------------------------- texts

let lang: Lang = "Deutsch";
let windowTexts: Record<string, string> = {};
let helpText = "";

function t(key: string, ...args: (string | number)[]): string {
  let s = windowTexts[key] ?? fallback[lang][key] ?? key;
  args.forEach((a, i) => (s = s.split(`{${i}}`).join(String(a))));
  return s;
}

// The page's own texts: "Web.txt" beside the window's texts in the
// language's description folder, as "Key=Text" lines.
async function pageTexts(language: Lang): Promise<Record<string, string>> {
  const id = nextId++;
  const path = `/work/Einstellungen/Beschreibung/${language === "English" ? "Englisch" : "Deutsch"}/Web.txt`;
  const text: string | null = await new Promise((resolve) => {
    waiting.set(id, resolve);
    send({ kind: "read", id, path });
  });
  const out: Record<string, string> = {};
  for (const line of (text ?? "").split(/\r\n|\n|\r/)) {
    const eq = line.indexOf("=");
    if (eq > 0 && !line.startsWith("#")) out[line.slice(0, eq)] = line.slice(eq + 1).replace(/\\n/g, "\n");
  }
  return out;
}

async function loadTexts(): Promise<void> {
  const a = await request({ op: "texts" });
  if (a.error) return;
  lang = a.language === "English" || a.language === "Englisch" ? "English" : "Deutsch";
  windowTexts = { ...(await pageTexts(lang)), ...(a.window ?? {}) };
  helpText = a.help ?? "";
  document.documentElement.lang = lang === "English" ? "en" : "de";
  try {
    localStorage.setItem(langKey, lang);
  } catch {
    // not kept
  }
  for (const el of document.querySelectorAll<HTMLElement>("[data-text]")) el.textContent = t(el.dataset.text!);
  $<HTMLInputElement>("#rosterFilter").placeholder = t("WebFilter");
  $<HTMLInputElement>("#problemFilter").placeholder = t("WebFilter");
  $("#downloadCorrections").textContent = t("WebKorrekturen");
  $("#showProblems").textContent = t("WebProbleme");
  $("#againstAllNote").textContent = t("WebGegenAlleHinweis");
  rosterStale = againstAllStale = true;
  refreshExtra();
}

// ---------------------------------------------------------------- notices

function notice(text: string, error = false): void {
  if (!text) return;
  const box = $("#notices");
  const n = document.createElement("div");
  n.className = error ? "notice error" : "notice";
  n.setAttribute("role", error ? "alert" : "status");
  const p = document.createElement("p");
  p.textContent = text;
  const close = document.createElement("button");
  close.type = "button";
  close.textContent = "×";
  close.title = t("Schliessen");
  close.onclick = () => n.remove();
  n.append(p, close);
  box.prepend(n);
  box.dataset.count = String(Number(box.dataset.count ?? 0) + 1);
  while (box.children.length > 4) box.lastElementChild!.remove();
}

// ---------------------------------------------------------------- the view

const view: Record<string, Json> = {};
const abilityNumbers = [15, 16, 17, 18, 19, 20, 34, 21, 22, 23, 24, 25, 26, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53];
// Unit 1's buttons: the upper eight of each column; unit 2 the lower.
const unitOfAbility = new Map<number, number>(abilityNumbers.map((n, i) => [n, i % 16 < 8 ? 1 : 2]));
// Inputs with a change of the user's still waiting to be sent: the
// module's copy of their text is older than what the field shows.
const typing = new Map<string, number>();

function createAbilityButtons(): void {
  for (const n of abilityNumbers) {
    const b = document.createElement("button");
    b.type = "button";
    b.dataset.control = `Button${n}`;
    b.className = "ability";
    b.hidden = true;
    b.onclick = () => queue(() => run("Button15Click", n));
    document.querySelector(`[data-abilities="${unitOfAbility.get(n)}"] .abuttons`)!.append(b);
  }
}

function applyView(v: Json): void {
  if (!v) return;
  for (const [name, props] of Object.entries(v)) {
    if (name === "full") continue;
    if (name === "ButtonList1" || name === "ButtonList2") {
      renderObjectButtons(Number(name.slice(-1)), props as Json[]);
      continue;
    }
    view[name] = props;
    renderControl(name, props);
  }
  if (v.Memo1 || v.Memo11 || v.full) {
    againstAllStale = true;
    refreshExtra();
  }
  orderAbilities();
}

function setOptions(sel: HTMLSelectElement, texts: string[], index: number): void {
  const same = sel.options.length === texts.length && texts.every((x, i) => sel.options[i].text === x);
  if (!same) {
    const frag = document.createDocumentFragment();
    for (const x of texts) frag.append(new Option(x, x));
    sel.replaceChildren(frag);
  }
  sel.selectedIndex = index;
}

// Code points to UTF-16 positions and back: the module counts characters.
const toUnits = (s: string, cp: number) => [...s].slice(0, Math.max(0, cp)).join("").length;
const toPoints = (s: string, units: number) => [...s.slice(0, units)].length;

function renderControl(name: string, p: Json): void {
  const el = ctl(name);
  if (!el) return;
  const hint = p.showHint !== false && p.hint ? p.hint : "";
  const kind = name.replace(/\d+$/, "");
  const formEl = el as HTMLInputElement;
  switch (kind) {
    case "Edit": {
      el.title = hint;
      el.hidden = !p.visible;
      formEl.disabled = !p.enabled;
      if (!typing.get(name) && formEl.value !== p.text) formEl.value = p.text ?? "";
      if (!typing.get(name) && document.activeElement === el) {
        const s = formEl.value;
        formEl.setSelectionRange(toUnits(s, p.selStart), toUnits(s, p.selStart + p.selLength));
      }
      return;
    }
    case "ListBox":
    case "ComboBox":
      el.title = hint;
      el.hidden = !p.visible;
      formEl.disabled = !p.enabled;
      // A result list the page filled for a later key keeps it until that key's answer.
      if (kind === "ListBox" && typing.get(`Edit${name.slice(7)}`)) return;
      setOptions(el as HTMLSelectElement, kind === "ListBox" ? p.lines ?? [] : p.items ?? [], p.index ?? -1);
      return;
    case "CheckListBox":
      renderCheckList(el, p);
      return;
    case "Memo":
      el.hidden = !p.visible;
      if (el instanceof HTMLTextAreaElement) {
        const text = (p.lines ?? []).join("\n");
        if (el.value !== text) el.value = text;
        el.disabled = !p.enabled;
      } else renderPane(el, p.lines ?? []);
      el.closest(".panebox")?.toggleAttribute("hidden", !p.visible);
      return;
    case "CheckBox":
    case "RadioButton": {
      const label = el.closest("label")!;
      label.hidden = !p.visible;
      label.title = hint;
      formEl.disabled = !p.enabled;
      formEl.checked = !!p.checked;
      // The language buttons name their language whatever the language.
      const own: Record<string, string> = { RadioButton5: "Deutsch", RadioButton6: "English" };
      label.querySelector(".cap")!.textContent = p.caption || own[name] || "";
      return;
    }
    case "RadioGroup":
      el.hidden = !p.visible;
      el.querySelector(".cap")?.replaceChildren(p.caption ?? "");
      return;
    case "Button": {
      el.title = hint;
      el.hidden = !p.visible;
      formEl.disabled = !p.enabled;
      el.textContent = p.caption ?? "";
      el.classList.toggle("pressed", !!p.pressed);
      if (el.classList.contains("ability")) el.setAttribute("aria-pressed", String(!!p.pressed));
      return;
    }
    case "TabSheet":
      el.textContent = p.caption ?? "";
      el.hidden = !p.visible;
      el.title = hint;
      return;
    case "PageControl":
      el.hidden = !p.visible;
      showPage(el, p.pageIndex ?? 0);
      return;
    case "ProgressBar":
      el.hidden = !p.visible;
      showProgress(p.position ?? 0, p.max ?? 1000);
      return;
    default:
      // labels, the panel, the scroll boxes
      el.hidden = !p.visible;
      el.title = hint;
      if (kind === "Label") el.textContent = p.caption ?? "";
  }
}

function showPage(pc: HTMLElement, index: number): void {
  const tabs = [...pc.querySelectorAll<HTMLElement>(":scope > .tabbar > [role=tab]")];
  const pages = [...pc.querySelectorAll<HTMLElement>(":scope > [data-page]")];
  pages.forEach((pg, i) => (pg.hidden = i !== index));
  tabs.forEach((tb, i) => {
    tb.setAttribute("aria-selected", String(i === index));
    tb.tabIndex = i === index ? 0 : -1;
  });
}

function renderCheckList(el: HTMLElement, p: Json): void {
  el.hidden = !p.visible;
  el.title = p.showHint !== false && p.hint ? p.hint : "";
  const items: { text: string; checked: boolean; enabled: boolean }[] = p.items ?? [];
  const frag = document.createDocumentFragment();
  items.forEach((it, i) => {
    const label = document.createElement("label");
    label.className = "check";
    const box = document.createElement("input");
    box.type = "checkbox";
    box.checked = it.checked;
    box.disabled = !it.enabled || !p.enabled;
    box.dataset.index = String(i);
    const span = document.createElement("span");
    span.textContent = it.text;
    label.append(box, span);
    frag.append(label);
  });
  el.replaceChildren(frag);
}

function renderObjectButtons(list: number, buttons: Json[]): void {
  const box = ctl(`ScrollBox${list}`)!;
  const frag = document.createDocumentFragment();
  (buttons ?? []).forEach((b, i) => {
    const btn = document.createElement("button");
    btn.type = "button";
    btn.className = "object";
    btn.dataset.button = String(i);
    btn.textContent = b.caption;
    btn.title = b.hint ?? "";
    btn.onclick = () => queue(() => run("ButtonClick", list, i));
    frag.append(btn);
  });
  box.replaceChildren(frag);
}

// The ability buttons in the order the program laid them out (top to
// bottom), whichever fixed button each one is.
function orderAbilities(): void {
  for (const u of [1, 2]) {
    const box = document.querySelector(`[data-abilities="${u}"] .abuttons`)!;
    const buttons = [...box.children] as HTMLElement[];
    const top = (b: HTMLElement) => view[b.dataset.control!]?.top ?? 0;
    const sorted = [...buttons].sort((a, b) => top(a) - top(b));
    if (sorted.some((b, i) => b !== buttons[i])) box.replaceChildren(...sorted);
    document.querySelector<HTMLElement>(`[data-abilities="${u}"]`)!.hidden = !buttons.some((b) => !b.hidden) && u === 2;
  }
}

function showProgress(position: number, max: number): void {
  const bar = ctl<HTMLProgressElement>("ProgressBar1")!;
  bar.max = max > 0 ? max : 1;
  bar.value = Math.min(position, bar.max);
}

// ---------------------------------------------------------------- answers

function handleAnswer(a: Json): void {
  if (!a) return;
  if (a.view) applyView(a.view);
  for (const m of a.messages ?? []) notice(m);
  if (a.error) notice(a.error, true);
  const r = a.requests;
  if (r) {
    const has = (k: string) => (Array.isArray(r) ? r.includes(k) : !!r[k]);
    if (has("timer2")) setTimeout(() => queue(() => run("Timer2Timer")), 100);
    const focus = Array.isArray(r) ? undefined : r.focus;
    if (focus) ctl(focus)?.focus();
    if (has("showProblems")) openExtra("problems");
    if (has("showHelp")) openHelp();
  }
  if (a.ask) openAsk(a.ask);
  if (a.view?.RadioButton5 || a.view?.RadioButton6) queue(loadTexts);
}

function openAsk(q: Json): void {
  const d = $<HTMLDialogElement>("#ask");
  $("#askText").textContent = q.text;
  const box = $("#askAnswers");
  box.replaceChildren();
  const answers: string[] = q.answers?.length ? q.answers : [t("HinweisJa"), t("HinweisNein")];
  let answered = false;
  const reply = (value: Json) => {
    answered = true;
    d.close();
    queue(async () => handleAnswer(await request({ op: "answer", id: q.id, value })));
  };
  answers.forEach((text, i) => {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = text;
    b.onclick = () => reply(q.kind === "yesno" ? i === 0 : i);
    box.append(b);
  });
  d.onclose = () => {
    if (!answered) reply(q.kind === "yesno" ? false : q.kind === "file" ? null : -1);
  };
  d.showModal();
}

function openHelp(): void {
  $("#helpText").textContent = helpText;
  $<HTMLDialogElement>("#help").showModal();
}

// ---------------------------------------------------------------- loading

let loading = false;
let mainFile: File | null = null;
let englishFile: File | null = null;
let problems: Json[] = [];
let problemLines: string[] = [];
const limit = 2 ** 31 - 1;

// Loads a main archive (and the English one); mainFile and englishFile
// are the archives of the data shown, so that a later English archive is
// read with the main archive that loaded.
function startLoad(main: File | null, english: File | null): void {
  if (!main) return;
  if (loading) {
    notice(t("WebLaedtSchon"), true);
    return;
  }
  for (const f of [main, english])
    if (f && f.size > limit) {
      notice(t("WebZuGross", f.name), true);
      return;
    }
  loading = true;
  document.body.classList.add("loading");
  ctl("ProgressBar1")!.hidden = false;
  showProgress(0, 1000);
  const id = nextId++;
  waiting.set(id, (a: Json) => {
    loading = false;
    document.body.dataset.loads = String(Number(document.body.dataset.loads ?? 0) + 1);
    document.body.classList.remove("loading");
    if (a.readError) {
      notice(t("WebNichtLesbar", main.name, a.readError), true);
      ctl("ProgressBar1")!.hidden = true;
      return;
    }
    handleAnswer({ ...a, messages: [] });
    if (a.message) $("#loadMessage").textContent = a.message;
    if (a.loaded) {
      mainFile = main;
      englishFile = english;
      problems = a.problems ?? [];
      problemLines = a.problemLines ?? [];
      renderProblems();
      $("#showProblems").hidden = problems.length === 0;
      rosterStale = againstAllStale = true;
      refreshExtra();
      for (const m of a.messages ?? []) notice(m);
    } else {
      // The program's own message, then what it means here: nothing changed.
      const said: string[] = a.messages?.length ? a.messages : [a.message].filter(Boolean);
      for (const c of a.cut ?? []) said.push(t("WebAbgeschnitten", (c.archive === "english" ? english : main)?.name ?? "", c.entries));
      for (const m of said) notice(m, true);
      notice([t("WebLadeFehler", main.name), a.error].filter(Boolean).join(" "), true);
    }
  });
  const t0 = performance.now();
  // The lists of the data before are not the new data's: the worker's
  // answers the keys until the new lists (or word that they stay) come.
  finderStale = true;
  send({ kind: "load", id, main, english });
  waiting.set(id, ((done) => (a: Json) => {
    timings.loads.push(performance.now() - t0);
    if (a.timings) timings.loadParts.push(a.timings);
    done(a);
  })(waiting.get(id)!));
}

// Dropped files: the one named English is the English archive when two come.
function chooseFiles(files: File[]): void {
  let main: File | null = null,
    english = englishFile;
  for (const f of files) {
    if (/english/i.test(f.name) && files.length > 1) english = f;
    else main = f;
  }
  startLoad(main ?? mainFile, english);
}

// ---------------------------------------------------------------- extras: matchup, against all, roster, problems

// What the page measured of itself, for the benchmark (ms).
const timings = {
  ready: 0,
  keys: [] as number[],
  keysFromEvent: [] as number[],
  keysModule: [] as number[],
  keysWorker: [] as number[],
  keysToFrame: [] as number[],
  keysHere: 0,
  keysHereModule: [] as number[],
  finderLists: [] as number[],
  roster: [] as number[],
  loads: [] as number[],
  loadParts: [] as Json[],
};

let currentExtra = "";
let rosterStale = true;
let againstAllStale = true;
let rosterAnswer: Json = null;

// A tab of the lower area opens its part, or closes it when it is open.
function openExtra(name: string, toggle = false): void {
  currentExtra = toggle && currentExtra === name ? "" : name;
  for (const b of document.querySelectorAll<HTMLElement>("[data-extra]"))
    b.setAttribute("aria-selected", String(b.dataset.extra === currentExtra));
  for (const s of document.querySelectorAll<HTMLElement>(".extra")) s.hidden = s.id !== currentExtra;
  refreshExtra();
  if (currentExtra) $("#extras").scrollIntoView({ block: "nearest" });
}

function refreshExtra(): void {
  if (currentExtra === "matchup") queue(refreshMatchup);
  if (currentExtra === "againstAll" && againstAllStale) queue(refreshAgainstAll);
  if (currentExtra === "roster" && rosterStale) queue(refreshRoster);
}

async function refreshMatchup(): Promise<void> {
  const a = await request({ op: "matchup" });
  const table = $<HTMLTableElement>("#matchupTable");
  $("#outcome").textContent = a.outcome ?? a.error ?? t("WebZweiEinheiten");
  if (a.error || a.ready === false) {
    table.replaceChildren();
    drawFight($("#fightChart"), null, t);
    return;
  }
  // The first row names the two sides when the answer has no headings.
  const rows: string[][] = a.rows ?? [];
  const columns: string[] = a.columns ?? rows.shift() ?? [];
  const head = `<thead><tr>${columns.map((c: string) => `<th>${esc(c)}</th>`).join("")}</tr></thead>`;
  const body = rows
    .map((r: string[]) => `<tr>${r.map((c, i) => (i ? `<td>${esc(c)}</td>` : `<th scope="row">${esc(c)}</th>`)).join("")}</tr>`)
    .join("");
  table.innerHTML = head + `<tbody>${body}</tbody>`;
  drawFight($("#fightChart"), a, t);
}

const againstAll = new SortTable($<HTMLTableElement>("#againstAllTable"));
againstAll.onRowClick = (row) => {
  const r = againstAllRows[row];
  if (r) queue(() => run("PickOpponent", r.unit ?? r.name, r.horde ?? ""));
};
let againstAllRows: Json[] = [];

async function refreshAgainstAll(): Promise<void> {
  againstAllStale = false;
  const a = await request({ op: "againstAll" });
  if (a.error) {
    againstAllRows = [];
    againstAll.set([], []);
    $("#againstAllNote").textContent = a.error;
    return;
  }
  $("#againstAllNote").textContent = t("WebGegenAlleHinweis");
  againstAllRows = a.rows ?? [];
  const keys = ["name", "inGameName", "category", "winner", "time", "survivors", "survivingPercent", "costEfficiency"];
  const headings = ["WebName", "WebSpielname", "WebKategorie", "WebSieger", "WebZeit", "WebUeberlebende", "WebProzent", "WebKosteneffizienz"];
  const columns: string[] = a.columns?.length === keys.length ? a.columns : headings.map((k) => t(k));
  againstAll.set(columns, againstAllRows.map((r) => keys.map((k) => r[k] ?? null)));
}

const roster = new SortTable($<HTMLTableElement>("#rosterTable"));
let rosterHidden = new Set<string>(JSON.parse(localStorage.getItem("morvane.rosterHidden") ?? "[]"));
roster.onRowClick = (row, e) => queue(() => run("RosterRowClick", row, e.shiftKey ? 2 : 1));

async function refreshRoster(): Promise<void> {
  rosterStale = false;
  const t0 = performance.now();
  const a = await request({ op: "roster", all: $<HTMLInputElement>("#rosterAll").checked });
  rosterAnswer = a.error ? { columns: [], rows: [] } : a;
  if (a.error) notice(a.error, true);
  const cols: string[] = rosterAnswer.columns;
  const heads: string[] = rosterAnswer.heads ?? cols;
  const catCol = cols.findIndex((c) => /^(kategorie|category)/i.test(c));
  const sel = $<HTMLSelectElement>("#rosterCategory");
  const before = sel.value;
  const cats = catCol < 0 ? [] : [...new Set<string>(rosterAnswer.rows.map((r: Json[]) => String(r[catCol] ?? "")))].sort();
  sel.replaceChildren(new Option(t("WebAlleKategorien"), ""), ...cats.map((c) => new Option(c, c)));
  sel.value = cats.includes(before) ? before : "";
  sel.hidden = catCol < 0;
  sel.dataset.column = String(catCol);
  const colBox = $("#rosterColumns");
  colBox.replaceChildren(
    ...cols.map((c, i) => {
      const l = document.createElement("label");
      l.className = "check";
      const b = document.createElement("input");
      b.type = "checkbox";
      b.checked = !rosterHidden.has(c);
      b.onchange = () => {
        if (b.checked) rosterHidden.delete(c);
        else rosterHidden.add(c);
        localStorage.setItem("morvane.rosterHidden", JSON.stringify([...rosterHidden]));
        showRoster();
      };
      l.append(b, heads[i] ?? c);
      l.title = c;
      return l;
    }),
  );
  showRoster();
  // Until the rows are on screen: the next frame after they were laid out.
  await new Promise((r) => requestAnimationFrame(() => setTimeout(r)));
  timings.roster.push(performance.now() - t0);
}

function showRoster(): void {
  if (!rosterAnswer) return;
  const cols: string[] = rosterAnswer.columns;
  const sel = $<HTMLSelectElement>("#rosterCategory");
  const catCol = Number(sel.dataset.column);
  const filter = $<HTMLInputElement>("#rosterFilter").value.trim().toLowerCase();
  const rows: Json[][] = rosterAnswer.rows;
  const keep: number[] = [];
  rows.forEach((r, i) => {
    if (sel.value && String(r[catCol] ?? "") !== sel.value) return;
    if (filter && !r.some((c) => c !== null && String(c).toLowerCase().includes(filter))) return;
    keep.push(i);
  });
  const heads: string[] = rosterAnswer.heads ?? cols;
  const shown = cols.map((c, i) => (rosterHidden.has(c) ? -1 : i)).filter((i) => i >= 0);
  roster.set(
    shown.map((i) => cols[i]),
    keep.map((i) => shown.map((c) => rows[i][c])),
    keep,
    shown.map((i) => heads[i]),
  );
  $("#rosterCount").textContent = t("WebZeilen", keep.length, rows.length);
}

function renderProblems(): void {
  const box = $("#problemList");
  const filter = $<HTMLInputElement>("#problemFilter").value.trim().toLowerCase();
  const frag = document.createDocumentFragment();
  for (const g of problems) {
    const items: Json[] = (g.items ?? []).filter(
      (it: Json) =>
        !filter || [it.entry, it.text, it.reason, it.line_text].some((x) => String(x ?? "").toLowerCase().includes(filter)),
    );
    if (!items.length) continue;
    const sec = document.createElement("details");
    sec.open = true;
    sec.dataset.kind = g.kind;
    const sum = document.createElement("summary");
    sum.textContent = `${g.heading} (${items.length})`;
    const ol = document.createElement("ol");
    for (const it of items) {
      const li = document.createElement("li");
      li.textContent = it.line_text ?? `${it.entry}, ${it.line}: ${it.text} ${it.reason ?? ""}`;
      ol.append(li);
    }
    sec.append(sum, ol);
    frag.append(sec);
  }
  box.replaceChildren(frag);
}

const esc = (s: string) => String(s ?? "").replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]!);

// ---------------------------------------------------------------- widths

// The widths of characters in the ability buttons' font, for the module's
// placing and wrapping of captions.
async function sendWidths(): Promise<void> {
  const probe = document.querySelector<HTMLElement>("button.ability")!;
  const font = getComputedStyle(probe).font || "13px sans-serif";
  const c = document.createElement("canvas").getContext("2d")!;
  c.font = font;
  const chars: Record<string, number> = {};
  const add = (from: number, to: number) => {
    for (let i = from; i <= to; ++i) chars[String.fromCodePoint(i)] = c.measureText(String.fromCodePoint(i)).width;
  };
  add(32, 126);
  add(160, 255);
  for (const ch of "€„“”‘’–—…") chars[ch] = c.measureText(ch).width;
  await request({ op: "widths", fonts: { ui: { chars, default: c.measureText("n").width } }, controls: {}, font: "ui" });
}

// ---------------------------------------------------------------- events

const editField = (name: string) => ({ Edit1: 1, Edit2: 2, Edit3: 3, Edit4: 4 })[name as "Edit1"];
const listField = (name: string) => ({ ListBox1: 1, ListBox2: 2, ListBox3: 3, ListBox4: 4 })[name as "ListBox1"];
const comboHandler: Record<string, [string, ...Json[]]> = {
  ComboBox2: ["FinderBoxChange", 1],
  ComboBox7: ["FinderBoxChange", 1],
  ComboBox3: ["FinderBoxChange", 2],
  ComboBox8: ["FinderBoxChange", 2],
  ComboBox4: ["FinderBoxChange", 3],
  ComboBox9: ["FinderBoxChange", 3],
  ComboBox5: ["FinderBoxChange", 4],
  ComboBox10: ["FinderBoxChange", 4],
  ComboBox6: ["CheckListBox1ClickCheck"],
  ComboBox11: ["CheckListBox1ClickCheck"],
  ComboBox1: ["ComboBox1Change"],
  ComboBox12: ["ComboBox1Change"],
};
const buttonHandler: Record<string, [string, ...Json[]]> = {
  Button1: ["Button1Click"],
  Button2: ["Button2Click", 2],
  Button28: ["Button2Click", 28],
  Button3: ["Button3Click"],
  Button29: ["Button29Click"],
  Button5: ["Button5Click"],
  Button8: ["Button8Click"],
  Button6: ["Button6Click"],
  Button11: ["Button11Click"],
  Button9: ["Button9Click"],
  Button10: ["Button10Click"],
  Button31: ["Button31Click"],
  Button13: ["Button13Click"],
  Button54: ["Button54Click"],
  Button55: ["Button55Click"],
  Button56: ["Button56Click"],
};
const checkHandler: Record<string, string> = {
  CheckBox11: "CheckBox11Change",
  CheckBox15: "CheckBox15Change",
  CheckBox14: "CheckBox14Change",
  CheckBox17: "CheckBox17Change",
};

function keyChar(e: KeyboardEvent): string | null {
  if (e.isComposing || e.ctrlKey || e.metaKey || e.altKey) return null;
  if (e.key === "Enter") return "\r";
  if (e.key === "Backspace") return "\b";
  return [...e.key].length === 1 ? e.key : null;
}

function selection(el: HTMLInputElement): { text: string; selStart: number; selLength: number } {
  const s = el.value;
  const a = toPoints(s, el.selectionStart ?? 0);
  const b = toPoints(s, el.selectionEnd ?? 0);
  return { text: s, selStart: a, selLength: b - a };
}

// A key of a name field whose change has not come yet (see the keydown
// handler), sent alone when none comes.
let keyWaiting: { name: string; step: Step } | null = null;
function flushKey(): void {
  if (!keyWaiting) return;
  const step = keyWaiting.step;
  keyWaiting = null;
  queue(() => setRunAll([step]));
}

function bindEvents(): void {
  for (const name of ["Edit1", "Edit2", "Edit3", "Edit4"]) {
    const el = ctl<HTMLInputElement>(name)!;
    const field = editField(name);
    el.addEventListener("keydown", (e) => {
      const k = keyChar(e);
      if (e.key === "ArrowDown") {
        // Into the result list below, on its first line.
        const list = ctl<HTMLSelectElement>(`ListBox${field}`)!;
        if (list.options.length) {
          e.preventDefault();
          list.focus();
        }
        return;
      }
      if (k === null) return;
      const sent = selection(el);
      if (k === "\r") {
        e.preventDefault();
        queue(() => setRun({ [name]: sent }, "EditKeyPress", field, k));
        return;
      }
      // The key goes with the change it makes (the input event of the same
      // keystroke): one trip to the module instead of two. A key that
      // changes nothing goes alone once the keystroke is over.
      flushKey();
      keyWaiting = { name, step: [{ [name]: sent }, "EditKeyPress", field, k] };
      setTimeout(flushKey);
    });
    el.addEventListener("input", (e) => {
      const seen = performance.now();
      typing.set(name, (typing.get(name) ?? 0) + 1);
      const key = keyWaiting?.name === name ? keyWaiting.step : null;
      if (key) keyWaiting = null;
      // The text as the key left it, before the page completes it.
      const typed = selection(el);
      // A key (not a paste or a cut, after which the session may keep its
      // list) is answered here at once.
      if (key && answerKeyHere(field, el, typed, key[3] !== "\b")) {
        ++timings.keysHere;
        // From the change to the list shown; and from the key's own time.
        timings.keys.push(performance.now() - seen);
        timings.keysFromEvent.push(performance.now() - e.timeStamp);
        requestAnimationFrame(() => timings.keysToFrame.push(performance.now() - e.timeStamp));
      }
      queue(async () => {
        typing.set(name, typing.get(name)! - 1);
        const change: Step = [{ [name]: typed }, "EditChange", field];
        await setRunAll(key ? [key, change] : [change]);
        timings.keysModule.push(lastCallMs);
        // The worker's answer, from the key's own time: it adds the
        // browser's wait for the next frame to hand it on.
        timings.keysWorker.push(performance.now() - e.timeStamp);
      });
    });
    el.addEventListener("click", () =>
      queue(async () => {
        await setRun({ [name]: selection(el) }, "EditClick", field);
      }),
    );
  }
  for (const name of ["ListBox1", "ListBox2", "ListBox3", "ListBox4"]) {
    const el = ctl<HTMLSelectElement>(name)!;
    const field = listField(name);
    el.addEventListener("change", () =>
      queue(async () => {
        await setRun({ [name]: { index: el.selectedIndex } }, "ListBoxClick", field);
      }),
    );
    const evaluate = () =>
      queue(async () => {
        await setRun({ [name]: { index: el.selectedIndex } }, "ListBox1DblClick", field);
      });
    el.addEventListener("dblclick", evaluate);
    el.addEventListener("keydown", (e) => {
      if (e.key === "Enter") {
        e.preventDefault();
        evaluate();
      } else if (e.key === "ArrowUp" && el.selectedIndex <= 0) {
        e.preventDefault();
        ctl(`Edit${field}`)!.focus();
      }
    });
  }
  for (const [name, [handler, ...args]] of Object.entries(comboHandler)) {
    const el = ctl<HTMLSelectElement>(name)!;
    el.addEventListener("change", () =>
      queue(async () => {
        await setRun({ [name]: { index: el.selectedIndex } }, handler, ...args);
      }),
    );
  }
  for (const name of ["CheckListBox1", "CheckListBox2"]) {
    const el = ctl(name)!;
    el.addEventListener("change", () =>
      queue(async () => {
        const checked = [...el.querySelectorAll<HTMLInputElement>("input")].map((b) => b.checked);
        await setRun({ [name]: { checked } }, "CheckListBox1ClickCheck");
      }),
    );
  }
  for (const [name, handler] of Object.entries(checkHandler)) {
    const el = ctl<HTMLInputElement>(name)!;
    el.addEventListener("change", () =>
      queue(async () => {
        await setRun({ [name]: { checked: el.checked } }, handler);
      }),
    );
  }
  for (const name of ["RadioButton5", "RadioButton6"]) {
    const el = ctl<HTMLInputElement>(name)!;
    el.addEventListener("change", () => {
      if (!el.checked) return;
      queue(async () => {
        await setRun({ RadioButton5: { checked: name === "RadioButton5" }, RadioButton6: { checked: name === "RadioButton6" } }, "RadioGroup2ChangeBounds");
        await loadTexts();
      });
    });
  }
  for (const [name, [handler, ...args]] of Object.entries(buttonHandler))
    ctl(name)!.addEventListener("click", () => queue(() => run(handler, ...args)));
  for (const pc of document.querySelectorAll<HTMLElement>(".tabs[data-control]")) {
    const name = pc.dataset.control!;
    const tabs = [...pc.querySelectorAll<HTMLElement>(":scope > .tabbar > [role=tab]")];
    const choose = (i: number) => {
      showPage(pc, i);
      queue(async () => {
        await set({ [name]: { pageIndex: i } });
        if (name === "PageControl3") await run("PageControl3Change");
        if (name === "PageControl4") await run("PageControl4Change");
      });
    };
    tabs.forEach((tb, i) => {
      tb.addEventListener("click", () => choose(i));
      tb.addEventListener("keydown", (e) => {
        const step = e.key === "ArrowRight" ? 1 : e.key === "ArrowLeft" ? -1 : 0;
        if (!step) return;
        const visible = tabs.filter((x) => !x.hidden);
        const next = visible[(visible.indexOf(tb) + step + visible.length) % visible.length];
        next.focus();
        choose(tabs.indexOf(next));
      });
    });
  }
  // The correction panes take what the user types.
  for (const name of ["Memo16", "Memo17", "Memo19"]) {
    const el = ctl<HTMLTextAreaElement>(name)!;
    el.addEventListener("change", () => queue(() => set({ [name]: { lines: el.value.split("\n") } })));
  }
  ctl("Button4")!.addEventListener("click", () => ctl<HTMLInputElement>("MainArchive")!.click());
  ctl<HTMLInputElement>("MainArchive")!.addEventListener("change", (e) => {
    const f = (e.target as HTMLInputElement).files?.[0];
    if (f) startLoad(f, englishFile ?? ctl<HTMLInputElement>("EnglishArchive")!.files?.[0] ?? null);
  });
  ctl<HTMLInputElement>("EnglishArchive")!.addEventListener("change", (e) => {
    const f = (e.target as HTMLInputElement).files?.[0] ?? null;
    if (mainFile) startLoad(mainFile, f);
  });
  document.addEventListener("dragover", (e) => {
    e.preventDefault();
    document.body.classList.add("dropping");
  });
  document.addEventListener("dragleave", () => document.body.classList.remove("dropping"));
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    document.body.classList.remove("dropping");
    const files = [...(e.dataTransfer?.files ?? [])];
    if (files.length) chooseFiles(files);
  });
  for (const b of document.querySelectorAll<HTMLElement>("[data-extra]"))
    b.addEventListener("click", () => openExtra(b.dataset.extra!, true));
  $("#showProblems").addEventListener("click", () => openExtra("problems"));
  $("#problemFilter").addEventListener("input", renderProblems);
  $("#problemDownload").addEventListener("click", () =>
    download("morvane-problems.txt", problemLines.join("\r\n") + "\r\n", "text/plain;charset=utf-8"),
  );
  $("#rosterFilter").addEventListener("input", showRoster);
  $("#rosterCategory").addEventListener("change", showRoster);
  $("#rosterAll").addEventListener("change", () => queue(refreshRoster));
  $("#rosterCsv").addEventListener("click", () => {
    const { columns, rows } = roster.shown();
    download("morvane-roster.csv", csvOf(columns, rows), "text/csv;charset=utf-8");
  });
  $("#rosterJson").addEventListener("click", () => {
    const { columns, rows } = roster.shown();
    const objs = rows.map((r) => Object.fromEntries(columns.map((c, i) => [c, r[i]])));
    download("morvane-roster.json", JSON.stringify(objs, null, 1), "application/json");
  });
  $("#downloadCorrections").addEventListener("click", () => {
    // The files the corrections were saved to (the shipped ones are empty).
    const names = Object.keys(keptFiles).filter((n) => n.startsWith("Strings/") && keptFiles[n] !== "");
    if (!names.length) notice(t("WebKeineKorrekturen"));
    for (const n of names) {
      const bytes = Uint8Array.from(atob(keptFiles[n]), (c) => c.charCodeAt(0));
      download(n.slice("Strings/".length).replace(/\//g, "_"), bytes, "text/plain");
    }
  });
}

// ---------------------------------------------------------------- start

async function start(): Promise<void> {
  createAbilityButtons();
  bindEvents();
  for (const pc of document.querySelectorAll<HTMLElement>(".tabs[data-control]")) showPage(pc, 0);
  keptFiles = storedFiles();
  const stored = localStorage.getItem(langKey);
  lang = stored === "English" || stored === "Deutsch" ? stored : navigator.language.startsWith("de") ? "Deutsch" : "English";
  for (const el of document.querySelectorAll<HTMLElement>("[data-text]")) el.textContent = t(el.dataset.text!);
  send({ kind: "start", base: new URL("./", document.baseURI).href, files: keptFiles });
  let ms: number;
  try {
    ms = await ready;
  } catch (e) {
    notice(t("WebModulFehler", String(e)), true);
    return;
  }
  const a = await request({ op: "init", language: lang });
  handleAnswer(a);
  await sendWidths();
  await loadTexts();
  ctl("ProgressBar1")!.hidden = true;
  $("#loadMessage").textContent = t("WebBereit", Math.round(ms));
  document.body.dataset.ready = "true";
  // For the browser tests: settles once every queued action and the
  // deferred evaluation it asked for have run.
  const idle = async () => {
    for (let c = null as unknown; c !== chain; ) {
      c = chain;
      await c;
      await new Promise((r) => setTimeout(r, 150));
    }
  };
  timings.ready = ms;
  (window as unknown as { morvane: unknown }).morvane = { view, idle, timings };
}

start();
