// The one-file page opens from disk, loads the demo and evaluates; it asks
// for nothing but itself. Settings and history stay for the next visit.
import { test } from "node:test";
import assert from "node:assert/strict";
import { open, demo, idle, lines, loadFiles, typeName } from "./helpers.mjs";

test("the single file from disk loads the demo, keeps the history and the language", async () => {
  const s = await open({ single: true });
  try {
    await loadFiles(s.page, demo.main, demo.english);
    await typeName(s.page, "Edit1", "VarnKnight");
    await s.page.press('[data-control="Edit1"]', "Enter");
    await idle(s.page);
    assert.ok((await lines(s.page, "Memo1")).length > 5);
    await s.page.check('[data-control="RadioButton6"]');
    await idle(s.page);
    const caption = await s.page.textContent('[data-control="Button1"]');
    // The next visit starts in English and has the history.
    await s.page.reload();
    await s.page.waitForSelector("body[data-ready=true]", { state: "attached" });
    assert.equal(await s.page.textContent('[data-control="Button1"]'), caption);
    await loadFiles(s.page, demo.main, demo.english);
    await s.page.click('[data-control="Button2"]');
    await idle(s.page);
    assert.ok((await lines(s.page, "ListBox1")).some((l) => /VarnKnight/i.test(l)));
    const foreign = s.requests.filter((u) => !u.startsWith("file://") && !u.startsWith("blob:") && !u.startsWith("data:"));
    assert.deepEqual(foreign, []);
    assert.deepEqual(s.errors, []);
  } finally {
    await s.close();
  }
});
