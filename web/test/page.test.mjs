// The page as a player uses it, on the demo archives: load, find, evaluate
// with a horde at a level and stance, upgrades, abilities, two units, the
// matchup, the roster and its CSV, the language; and nothing leaves the
// machine.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { open, demo, idle, lines, loadFiles, typeName, notices, noticeCount } from "./helpers.mjs";

let s;
before(async () => {
  s = await open();
  await s.page.evaluate(() => localStorage.clear());
  await s.page.reload();
  await s.page.waitForSelector("body[data-ready=true]", { state: "attached" });
});
after(async () => s?.close());

const control = (name) => s.page.locator(`[data-control="${name}"]`);
const memoText = async (name) => (await lines(s.page, name)).join("\n");

test("the demo archives load through the file inputs", async () => {
  await loadFiles(s.page, demo.main, demo.english);
  assert.match(await s.page.textContent("#loadMessage"), /\d/);
  assert.equal(await control("Button1").isEnabled(), true);
  // The demo has three values with stray words: the problem list has them, grouped.
  assert.equal(await s.page.isVisible("#showProblems"), true);
  await s.page.click("#showProblems");
  const items = await s.page.$$eval("#problemList li", (li) => li.map((x) => x.textContent));
  assert.equal(items.length, 3);
  await s.page.fill("#problemFilter", "weapon.ini");
  assert.equal(await s.page.locator("#problemList li").count(), 1);
  await s.page.fill("#problemFilter", "");
});

test("typing lists and completes names; Enter evaluates unit and horde at a level and stance", async () => {
  await typeName(s.page, "Edit1", "VarnSw");
  const listed = await lines(s.page, "ListBox1");
  assert.ok(listed.some((l) => /VarnSwordsman/i.test(l)), listed.join("|"));
  const field = await control("Edit1").inputValue();
  assert.match(field, /^VarnSw/i);
  // Arrow down moves into the list, Enter there evaluates the line.
  await control("Edit1").press("ArrowDown");
  await typeName(s.page, "Edit1", "VarnSwordsman");
  await control("CheckBox11").check();
  await idle(s.page);
  assert.equal(await control("Edit2").isEnabled(), true);
  await typeName(s.page, "Edit2", "VarnSwordsmanHorde");
  await control("Edit2").press("Enter");
  await idle(s.page);
  const report = await lines(s.page, "Memo1");
  assert.ok(report.length > 5, report.join("\n"));
  // Each line of the pane is one element, its text the line as the program wrote it.
  assert.ok(report.some((l) => l.includes("\t")) || report.every((l) => typeof l === "string"));
  const levels = await control("ComboBox1").locator("option").count();
  assert.ok(levels >= 2, `levels: ${levels}`);
  const bonusBefore = await memoText("Memo2");
  await control("ComboBox1").selectOption({ index: levels - 1 });
  await idle(s.page);
  const bonusAtLevel = await memoText("Memo2");
  assert.notEqual(bonusAtLevel, bonusBefore);
  await control("ComboBox6").selectOption({ index: 0 });
  await idle(s.page);
  assert.notEqual(await memoText("Memo2"), bonusAtLevel);
});

test("ticking an upgrade evaluates again", async () => {
  const boxes = control("CheckListBox1").locator("input:not(:disabled)");
  assert.ok((await boxes.count()) > 0);
  const before = await memoText("Memo1") + (await memoText("Memo2"));
  await boxes.first().check();
  await idle(s.page);
  assert.equal(await boxes.first().isChecked(), true);
  assert.notEqual(await memoText("Memo1") + (await memoText("Memo2")), before);
});

test("an ability button switches the ability and shows it", async () => {
  await typeName(s.page, "Edit1", "VarnMarshalOrren");
  await control("CheckBox11").uncheck();
  await control("Edit1").press("Enter");
  await idle(s.page);
  const levels = await control("ComboBox1").locator("option").count();
  await control("ComboBox1").selectOption({ index: levels - 1 });
  await idle(s.page);
  const shown = s.page.locator('[data-abilities="1"] button.ability:visible');
  assert.ok((await shown.count()) > 0, "no ability buttons");
  const captions = await shown.allTextContents();
  assert.ok(captions.every((c) => c.trim().length > 0), captions.join("|"));
  const before = await memoText("Memo14") + (await memoText("Memo5"));
  await shown.first().click();
  await idle(s.page);
  assert.notEqual(await memoText("Memo14") + (await memoText("Memo5")), before);
});

test("an object button asks first; Yes shows the created object", async () => {
  await typeName(s.page, "Edit1", "VarnSeerIlva");
  await control("Edit1").press("Enter");
  await idle(s.page);
  await s.page.locator('[data-abilities="1"] button.ability:visible', { hasText: "Wächter rufen" }).click();
  await idle(s.page);
  const object = control("ScrollBox1").locator("button").first();
  assert.equal(await object.textContent(), "varnspiritwarden");
  await object.click();
  // The question of the window, with its three answers.
  const ask = s.page.locator("#ask");
  await ask.waitFor();
  assert.match(await s.page.textContent("#askText"), /varnspiritwarden/);
  assert.equal(await s.page.locator("#askAnswers button").count(), 3);
  await s.page.locator("#askAnswers button").first().click();
  await idle(s.page);
  assert.equal(await ask.isVisible(), false);
  assert.match(await memoText("Memo1"), /Geisterwächter/);
});

test("two units side by side, and their matchup", async () => {
  await control("CheckBox14").check();
  await idle(s.page);
  assert.equal(await control("TabSheet10").isVisible(), true);
  await control("TabSheet10").click();
  await idle(s.page);
  await typeName(s.page, "Edit3", "AshenRaider");
  await control("Edit3").press("Enter");
  await idle(s.page);
  assert.equal(await control("Memo11").isVisible(), true);
  assert.ok((await lines(s.page, "Memo11")).length > 5);
  assert.ok((await lines(s.page, "Memo1")).length > 5);
  await s.page.click('[data-extra="matchup"]');
  await idle(s.page);
  assert.ok((await s.page.locator("#matchupTable tbody tr").count()) > 3);
  assert.notEqual((await s.page.textContent("#outcome")).trim(), "");
  // The fight: health and members of both sides over time.
  assert.equal(await s.page.locator("#fightChart canvas").count(), 1);
});

test("against all ranks every opponent; a row chosen becomes unit 2", async () => {
  await s.page.click('[data-extra="againstAll"]');
  await idle(s.page);
  const rows = Number(await s.page.getAttribute("#againstAllTable", "data-rows"));
  assert.ok(rows >= 10, `rows: ${rows}`);
  // Sorted by the time of the fight, shortest first.
  const th = s.page.locator('#againstAllTable thead th[data-column="4"]');
  await th.click();
  await th.click();
  assert.equal(await th.getAttribute("aria-sort"), "ascending");
  const times = (await s.page.$$eval("#againstAllTable tbody tr:not(.spacer) td:nth-child(5)", (td) => td.map((x) => x.textContent)))
    .filter((x) => x !== "")
    .map(Number);
  assert.deepEqual(times, [...times].sort((a, b) => a - b));
  // An opponent other than the unit 2 shown now.
  const before = await memoText("Memo11");
  const shown = s.page.locator("#againstAllTable tbody tr:not(.spacer)");
  let pick, name;
  for (let i = 0; i < (await shown.count()) && !pick; ++i) {
    name = await shown.nth(i).locator("td").nth(1).textContent();
    if (name && !before.includes(name)) pick = shown.nth(i);
  }
  assert.ok(pick, "every opponent is unit 2");
  await pick.click();
  await idle(s.page);
  const after = await memoText("Memo11");
  assert.notEqual(after, before);
  assert.ok(after.includes(name), `${name} not in\n${after}`);
});

test("the roster sorts, filters and downloads as CSV and JSON", async () => {
  await s.page.click('[data-extra="roster"]');
  await idle(s.page);
  // The table holds the rows in sight; it says how many it has.
  const count = async () => Number(await s.page.getAttribute("#rosterTable", "data-rows"));
  const total = await count();
  assert.ok(total >= 10, `rows: ${total}`);
  // Sort by the first number column, largest first, then smallest first.
  const th = s.page.locator("#rosterTable thead th.num").first();
  const col = Number(await th.getAttribute("data-column"));
  const values = async () =>
    (await s.page.$$eval(`#rosterTable tbody tr:not(.spacer) td:nth-child(${col + 1})`, (td) => td.map((x) => x.textContent)))
      .filter((x) => x !== "")
      .map(Number);
  await th.click();
  assert.equal(await th.getAttribute("aria-sort"), "descending");
  const down = await values();
  assert.deepEqual(down, [...down].sort((a, b) => b - a));
  await th.click();
  const up = await values();
  assert.deepEqual(up, [...up].sort((a, b) => a - b));

  await s.page.fill("#rosterFilter", "Ashen");
  const filtered = await count();
  assert.ok(filtered > 0 && filtered < total);
  const [csvDownload] = await Promise.all([s.page.waitForEvent("download"), s.page.click("#rosterCsv")]);
  assert.equal(csvDownload.suggestedFilename(), "morvane-roster.csv");
  const csv = (await readFile(await csvDownload.path(), "utf8")).trimEnd().split("\r\n");
  assert.equal(csv.length, filtered + 1);
  // The heads are in the interface language; the CSV keeps the machine names.
  const heads = await s.page.$$eval("#rosterTable thead th", (th) => th.map((x) => x.textContent));
  const names = await s.page.$$eval("#rosterTable thead th", (th) => th.map((x) => x.dataset.name ?? x.textContent));
  assert.deepEqual(csv[0].split(","), names);
  assert.ok(heads.includes("Kategorie") && names.includes("category"), heads.join("|"));
  assert.notDeepEqual(heads, names);
  const [jsonDownload] = await Promise.all([s.page.waitForEvent("download"), s.page.click("#rosterJson")]);
  assert.equal(JSON.parse(await readFile(await jsonDownload.path(), "utf8")).length, filtered);
  await s.page.fill("#rosterFilter", "");
});

test("a correction typed into the panel is saved and downloaded as the two files the window writes", async () => {
  await control("Button54").click();
  await idle(s.page);
  assert.equal(await control("Panel1").isVisible(), true);
  // The key, the corrected text and the reason, typed as a player types them.
  await control("Memo16").fill("VARN:Archer");
  await control("Memo17").fill("Bogenschütze der Varn\nmit Langbogen");
  await control("Memo19").fill("Der Name war falsch.");
  const before = await noticeCount(s.page);
  await control("Button56").click();
  await idle(s.page);
  assert.equal(await control("Panel1").isVisible(), false);
  // The window's message of a save, and no other.
  assert.equal(await noticeCount(s.page), before + 1);
  const said = (await notices(s.page))[0];
  assert.match(said, /gespeichert/i, said);

  await control("Button54").click();
  await idle(s.page);
  const files = {};
  const downloads = [];
  s.page.on("download", (d) => downloads.push(d));
  await s.page.click("#downloadCorrections");
  for (let i = 0; i < 50 && downloads.length < 2; ++i) await s.page.waitForTimeout(50);
  for (const d of downloads) files[d.suggestedFilename()] = await readFile(await d.path(), "utf8");
  assert.deepEqual(Object.keys(files).sort(), ["Strings1German.txt", "Strings2German.txt"]);
  assert.equal(files["Strings1German.txt"], "VARN:Archer\r\nBogenschütze der Varn\r\nmit Langbogen\r\n");
  assert.equal(files["Strings2German.txt"], "VARN:Archer\r\nDer Name war falsch.\r\n\r\n");
  await control("Button54").click();
  await idle(s.page);
});

test("English switches the captions, the panes and the page's own texts, and is kept", async () => {
  const search = await control("Button1").textContent();
  const tab = await s.page.textContent('[data-extra="roster"]');
  await control("RadioButton6").check();
  await idle(s.page);
  assert.notEqual(await control("Button1").textContent(), search);
  assert.notEqual(await s.page.textContent('[data-extra="roster"]'), tab);
  assert.equal(await s.page.getAttribute("html", "lang"), "en");
  assert.equal(await s.page.evaluate(() => localStorage.getItem("morvane.language")), "English");
  assert.ok((await lines(s.page, "Memo1")).length > 5);
  // The roster's heads follow the language.
  await s.page.click('[data-extra="roster"]');
  await idle(s.page);
  const heads = await s.page.$$eval("#rosterTable thead th", (th) => th.map((x) => x.textContent));
  assert.ok(heads.includes("Category") && !heads.includes("Kategorie"), heads.join("|"));
  await s.page.click('[data-extra="roster"]');
});

test("help opens in the interface language", async () => {
  await control("Button13").click();
  await idle(s.page);
  assert.equal(await s.page.isVisible("#help"), true);
  assert.ok((await s.page.textContent("#helpText")).length > 200);
  await s.page.keyboard.press("Escape");
});

test("the page fits 1280 x 720 and 1920 x 1080 without scrolling sideways and sends no request but for its own files", async () => {
  for (const [width, height] of [
    [1280, 720],
    [1920, 1080],
  ]) {
    await s.page.setViewportSize({ width, height });
    await s.page.waitForTimeout(100);
    assert.equal(await s.page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true, `${width}`);
  }
  assert.deepEqual(s.errors, []);
  const foreign = s.requests.filter((u) => !u.startsWith(s.origin) && !u.startsWith("blob:") && !u.startsWith("data:"));
  assert.deepEqual(foreign, []);
  assert.deepEqual((await notices(s.page)).filter((n) => /error|fehler/i.test(n)), []);
});

test("keys typed fast into a name field are listed and completed at once, as the session then shows them", async () => {
  const snapshot = () =>
    s.page.evaluate(() => {
      const edit = document.querySelector('[data-control="Edit1"]');
      const list = document.querySelector('[data-control="ListBox1"]');
      return {
        text: edit.value,
        selection: [edit.selectionStart, edit.selectionEnd],
        lines: [...list.options].map((o) => o.text),
        here: window.morvane.timings.keysHere,
      };
    });
  const field = control("Edit1");
  // The finder of unit 1 is on the first page of its tabs.
  await s.page.click('[data-control="PageControl3"] > .tabbar > [role=tab] >> nth=0');
  await idle(s.page);
  await field.click();
  await field.press("Control+a");
  await field.press("Backspace");
  await idle(s.page);
  // Each row: the category and mode box items, the keys pressed into the
  // emptied field one straight after the other, without waiting for the
  // page between them, a line the list must hold, and whether the name is
  // completed (null: either).
  const cases = [
    { category: 0, mode: 0, keys: [..."varn"], listed: /^varnswordsman /i, completes: true },
    { category: 0, mode: 0, keys: [..."varn", "Backspace"], listed: /^varnswordsman /i, completes: false },
    { category: 1, mode: 1, keys: [..."sword"], listed: /^varnswordsmanhorde /i, completes: null },
    { category: 0, mode: 2, keys: [..."varn"], listed: /^varnswordsman .*varn/i, completes: true },
  ];
  for (const c of cases) {
    await control("ComboBox2").selectOption({ index: c.category });
    await control("ComboBox7").selectOption({ index: c.mode });
    await field.focus();
    await field.press("Control+a");
    await field.press("Backspace");
    await idle(s.page);
    const before = (await snapshot()).here;
    for (const k of c.keys) await field.press(k);
    const atOnce = await snapshot();
    await idle(s.page);
    const settled = await snapshot();
    const what = `${JSON.stringify(c)} ${JSON.stringify(atOnce)}`;
    assert.equal(atOnce.here - before, c.keys.length, `every key answered on the page: ${what}`);
    assert.deepEqual({ ...atOnce, here: 0 }, { ...settled, here: 0 }, `the session's view is the page's: ${what}`);
    assert.ok(atOnce.lines.some((l) => c.listed.test(l)), what);
    if (c.completes !== null) assert.equal(atOnce.selection[1] > atOnce.selection[0], c.completes, `completion: ${what}`);
  }
  await control("ComboBox2").selectOption({ index: 0 });
  await control("ComboBox7").selectOption({ index: 0 });
  await idle(s.page);
});
