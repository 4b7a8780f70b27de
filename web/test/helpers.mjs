// What the browser tests share: the built page served on 127.0.0.1, a
// headless Chromium from PATH, the demo archives of the dev build, and
// waiting until the page has carried out what it was given.
import { execSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { join, resolve } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "../serve.mjs";

const root = resolve(fileURLToPath(new URL("../..", import.meta.url)));
export const pageDir = join(root, "build/web-page/static");
export const singleFile = join(root, "build/web-page/morvane-razezado.html");
export const demo = {
  main: join(root, "build/dev/work/Demo/Morvane_Demo.big"),
  english: join(root, "build/dev/work/Demo/_____english_ini.big"),
};

// Opens the page (served, or the single file from disk) in a fresh
// browser; every request the page makes is noted in `requests`.
export async function open({ single = false, width = 1280, height = 720, locale = "de-DE" } = {}) {
  const server = single ? null : await serve(pageDir, 0);
  const origin = single ? "file://" : `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: execSync("command -v chromium").toString().trim(),
    args: ["--no-sandbox", "--allow-file-access-from-files"],
  });
  const context = await browser.newContext({ viewport: { width, height }, acceptDownloads: true, locale });
  const page = await context.newPage();
  const requests = [];
  const errors = [];
  page.on("request", (r) => requests.push(r.url()));
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(single ? "file://" + singleFile : origin);
  await page.waitForSelector("body[data-ready=true]", { state: "attached", timeout: 20000 });
  const close = async () => {
    await browser.close();
    server?.close();
  };
  return { page, requests, errors, origin, close };
}

export const idle = (page) => page.evaluate(() => window.morvane.idle());

// The texts of a pane's lines, or a list's lines.
export const lines = (page, name) =>
  page.$$eval(`[data-control="${name}"] > *`, (els) => els.map((e) => e.textContent));

export async function loadFiles(page, main, english) {
  const before = Number((await page.getAttribute("body", "data-loads")) ?? 0);
  if (english) await page.setInputFiles('[data-control="EnglishArchive"]', english);
  await page.setInputFiles('[data-control="MainArchive"]', main);
  await page.waitForFunction((n) => Number(document.body.dataset.loads ?? 0) > n, before, { timeout: 30000 });
  await idle(page);
}

// Types into a name field key by key, as a player does.
export async function typeName(page, name, text) {
  const field = page.locator(`[data-control="${name}"]`);
  await field.click();
  await field.press("Control+a");
  await field.press("Backspace");
  await field.pressSequentially(text);
  await idle(page);
}

export async function notices(page) {
  return page.$$eval("#notices .notice p", (ps) => ps.map((p) => p.textContent));
}

// How many messages the page has shown since it opened.
export const noticeCount = async (page) => Number((await page.getAttribute("#notices", "data-count")) ?? 0);
