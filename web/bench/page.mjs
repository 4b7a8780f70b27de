// Measures the page in headless Chromium: the module's start, the load of
// an archive, a finder keystroke (from the key to the list on screen) and
// the roster (from its opening to the rows on screen).
//
//   node bench/page.mjs [MAIN.big [ENGLISH.big [NAME]]]
//
// Without archives it measures on the demo. NAME is typed into the unit
// field letter by letter (default: the first object name of the finder).
// MR_BENCH_KEYS=1 also prints each key's time, in the order typed.
import { open, demo, idle, lines, loadFiles } from "../test/helpers.mjs";

const [main = demo.main, english = main === demo.main ? demo.english : undefined, typed] = process.argv.slice(2);
const s = await open({ width: 1920, height: 1080 });
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (x) => x.toFixed(1);
try {
  await loadFiles(s.page, main, english);
  let name = typed;
  if (!name) {
    const f = s.page.locator('[data-control="Edit1"]');
    await f.click();
    await f.pressSequentially("a");
    await idle(s.page);
    name = ((await lines(s.page, "ListBox1"))[0] ?? "Unit").split(/\s/)[0];
  }
  const field = s.page.locator('[data-control="Edit1"]');
  for (let round = 0; round < 3; ++round) {
    await field.fill("");
    await idle(s.page);
    for (const ch of name) await field.press(ch === " " ? "Space" : ch, { delay: 20 });
    await idle(s.page);
  }
  await s.page.click('[data-extra="roster"]');
  await idle(s.page);
  await s.page.check("#rosterAll");
  await idle(s.page);
  const t = await s.page.evaluate(() => window.morvane.timings);
  const rows = await s.page.getAttribute("#rosterTable", "data-rows");
  console.log(`module ready:      ${fmt(t.ready)} ms`);
  console.log(`load (in page):    ${fmt(t.loads[0])} ms  ${main}`);
  const parts = t.loadParts[0];
  if (parts) console.log(`                   ${fmt(parts.files)} ms the files into the module, ${fmt(parts.load)} ms the program's load`);
  const stat = (xs) => (xs.length ? `median ${fmt(median(xs))} ms, max ${fmt(Math.max(...xs))} ms` : "none");
  console.log(`finder keystroke:  ${stat(t.keys)} over ${t.keys.length} keys ("${name}"), answered on the page's thread (${t.keysHere} of them), from the change to the list shown`);
  console.log(`                   ${stat(t.keysFromEvent)} from the key's time stamp to the list shown (${stat(t.keysHereModule)} the page's module)`);
  console.log(`                   ${stat(t.keysToFrame)} from the key's time stamp to the next frame, which paints it`);
  console.log(`                   ${stat(t.keysWorker)} from the key's time stamp to the worker's answer (${stat(t.keysModule)} the module's own work)`);
  if (process.env.MR_BENCH_KEYS) console.log(t.keys.map(fmt).join(" "));
  console.log(`finder lists:      ${t.finderLists.map(fmt).join(" ms, ")} ms taken by the page's module (after each load and language switch)`);
  console.log(`roster:            ${t.roster.map(fmt).join(" ms, ")} ms (players' rows, then all ${rows} rows)`);
} finally {
  await s.close();
}
