// Bad input: what is not an archive, an archive cut short, a second load
// while one runs. Each says so in the interface language, and the page
// keeps working with the data it had.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { open, demo, idle, lines, loadFiles, typeName, notices, noticeCount } from "./helpers.mjs";

let s;
before(async () => {
  s = await open();
  await loadFiles(s.page, demo.main, demo.english);
  await typeName(s.page, "Edit1", "VarnArcher");
  await s.page.press('[data-control="Edit1"]', "Enter");
  await idle(s.page);
});
after(async () => s?.close());

async function evaluatedStill() {
  const report = await lines(s.page, "Memo1");
  assert.ok(report.length > 5, "the evaluated unit is gone");
  // The finder still knows the loaded data, also on the page's own thread.
  const here = () => s.page.evaluate(() => window.morvane.timings.keysHere);
  const before = await here();
  await typeName(s.page, "Edit1", "Ashen");
  assert.ok((await lines(s.page, "ListBox1")).length > 0);
  assert.ok((await here()) - before >= "Ashen".length, "keys answered on the page");
  await typeName(s.page, "Edit1", "VarnArcher");
  await s.page.press('[data-control="Edit1"]', "Enter");
  await idle(s.page);
  assert.ok((await lines(s.page, "Memo1")).length > 5);
}

const bytes = async () => readFile(demo.main);
const cases = [
  { what: "a file that is not an archive", name: "notes.big", data: async () => Buffer.from("These are my notes, not an archive.\n") },
  { what: "an archive cut short in its directory", name: "cut.big", data: async () => (await bytes()).subarray(0, 100) },
  { what: "an empty file", name: "empty.big", data: async () => Buffer.alloc(0) },
];

for (const c of cases)
  test(`${c.what}: a message, the loaded data stays`, async () => {
    const before = await noticeCount(s.page);
    const loads = Number(await s.page.getAttribute("body", "data-loads"));
    await s.page.setInputFiles('[data-control="MainArchive"]', { name: c.name, mimeType: "application/octet-stream", buffer: await c.data() });
    await s.page.waitForFunction((n) => Number(document.body.dataset.loads) > n, loads);
    await idle(s.page);
    const said = await notices(s.page);
    assert.ok((await noticeCount(s.page)) > before, "no message");
    assert.match(said[0], /nicht geladen/, said[0]);
    await evaluatedStill();
  });

test("an archive cut short in its entries, its directory whole: a message naming it, the loaded data stays", async () => {
  const whole = await bytes();
  const before = await noticeCount(s.page);
  const loads = Number(await s.page.getAttribute("body", "data-loads"));
  const message = await s.page.textContent("#loadMessage");
  await s.page.setInputFiles('[data-control="MainArchive"]', { name: "half.big", mimeType: "application/octet-stream", buffer: whole.subarray(0, whole.length >> 1) });
  await s.page.waitForFunction((n) => Number(document.body.dataset.loads) > n, loads);
  await idle(s.page);
  assert.equal(await noticeCount(s.page), before + 2);
  const said = await notices(s.page);
  assert.match(said[0], /half\.big.*nicht geladen/, said[0]);
  assert.match(said[1], /half\.big.*abgeschnitten: \d+ /, said[1]);
  assert.equal(await s.page.textContent("#loadMessage"), message);
  await evaluatedStill();
});

test("a second load while one runs is refused with a message; the first completes", async () => {
  const data = [...(await bytes())];
  const loads = Number(await s.page.getAttribute("body", "data-loads"));
  // Both choices in one go, so that the second comes while the first runs.
  await s.page.evaluate((data) => {
    const input = document.querySelector('[data-control="MainArchive"]');
    for (let i = 0; i < 2; ++i) {
      const dt = new DataTransfer();
      dt.items.add(new File([new Uint8Array(data)], `demo${i}.big`));
      input.files = dt.files;
      input.dispatchEvent(new Event("change"));
    }
  }, data);
  await s.page.waitForFunction((n) => Number(document.body.dataset.loads) > n, loads);
  await idle(s.page);
  assert.equal(Number(await s.page.getAttribute("body", "data-loads")), loads + 1);
  assert.match((await notices(s.page)).join("\n"), /schon geladen/);
  await evaluatedStill();
});

test("a file over 2 GB dropped on the page is refused before it is read", async () => {
  const before = await noticeCount(s.page);
  const loads = Number(await s.page.getAttribute("body", "data-loads"));
  await s.page.evaluate(() => {
    // A file that says it is 3 GB: the page must not try to read it.
    const huge = new File(["x"], "huge.big");
    Object.defineProperty(huge, "size", { value: 3 * 2 ** 30 });
    const drop = new Event("drop", { bubbles: true, cancelable: true });
    Object.defineProperty(drop, "dataTransfer", { value: { files: [huge] } });
    document.body.dispatchEvent(drop);
  });
  await idle(s.page);
  assert.equal(await noticeCount(s.page), before + 1);
  assert.match((await notices(s.page))[0], /huge\.big.*2 GB/);
  assert.equal(Number(await s.page.getAttribute("body", "data-loads")), loads);
  await evaluatedStill();
});

test("English messages after the switch", async () => {
  await s.page.check('[data-control="RadioButton6"]');
  await idle(s.page);
  const loads = Number(await s.page.getAttribute("body", "data-loads"));
  await s.page.setInputFiles('[data-control="MainArchive"]', { name: "notes.big", mimeType: "text/plain", buffer: Buffer.from("not an archive") });
  await s.page.waitForFunction((n) => Number(document.body.dataset.loads) > n, loads);
  await idle(s.page);
  const said = (await notices(s.page))[0];
  assert.match(said, /not loaded/, said);
  assert.doesNotMatch(said, /geladen/);
  await evaluatedStill();
});
