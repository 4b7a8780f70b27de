// Screenshots of the page for docs/: a hero and a horde evaluated side by
// side with an ability switched on, at 1280 x 720 and 1920 x 1080.
//
//   node bench/screenshots.mjs OUT_PREFIX MAIN.big [ENGLISH.big] UNIT1 [HORDE1] UNIT2 [PART]
//
// PART opens a part of the lower area too (matchup, againstAll, roster).
import { open, idle, loadFiles, typeName } from "../test/helpers.mjs";

const [prefix, main, english, unit1, horde1, unit2, part] = process.argv.slice(2);
for (const [width, height] of [
  [1280, 720],
  [1920, 1080],
]) {
  const s = await open({ width, height });
  try {
    await loadFiles(s.page, main, english || undefined);
    await s.page.check('[data-control="CheckBox14"]');
    await idle(s.page);
    await typeName(s.page, "Edit1", unit1);
    if (horde1) {
      await s.page.check('[data-control="CheckBox11"]');
      await typeName(s.page, "Edit2", horde1);
    }
    await s.page.press(`[data-control="${horde1 ? "Edit2" : "Edit1"}"]`, "Enter");
    await idle(s.page);
    await s.page.click('[data-control="TabSheet10"]');
    await typeName(s.page, "Edit3", unit2);
    await s.page.press('[data-control="Edit3"]', "Enter");
    await idle(s.page);
    const ability = s.page.locator('[data-abilities="1"] button.ability:visible').first();
    if (await ability.count()) {
      await ability.click();
      await idle(s.page);
    }
    if (part) {
      await s.page.click(`[data-extra="${part}"]`);
      await idle(s.page);
      await s.page.evaluate(() => window.scrollTo(0, 0));
    }
    // The load's message has been read: close it, as a player would.
    for (const b of await s.page.locator("#notices .notice button").all()) await b.click();
    await s.page.screenshot({ path: `${prefix}_${width}x${height}.png` });
    console.log(`${prefix}_${width}x${height}.png`);
  } finally {
    await s.close();
  }
}
