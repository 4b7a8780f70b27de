// Two builds of the page: "static" (dist/: the page and the module as
// separate files for any static host) and "single" (dist-single/: one HTML
// file with the module inlined, which opens from disk).
import { existsSync, readFileSync } from "node:fs";
import { resolve } from "node:path";
import { defineConfig, type Plugin } from "vite";
import { viteSingleFile } from "vite-plugin-singlefile";

// Where the web preset puts the module; MR_WEB_MODULE overrides it
// (MR_WEB_MODULE=stub builds the page around a stand-in that answers with
// fixed texts, for laying the page out without emscripten).
const moduleDir = resolve(process.env.MR_WEB_MODULE ?? resolve(__dirname, "../build/web/web/bridge"));
const moduleFiles = ["morvane-web.js", "morvane-web.wasm"];

function morvaneModule(single: boolean, emit = true): Plugin {
  const id = "virtual:morvane-module";
  return {
    name: "morvane-module",
    resolveId: (s) => (s === id ? "\0" + id : null),
    load(s) {
      if (s !== "\0" + id) return null;
      if (!single) return "export const embedded = null;";
      const js = readFileSync(resolve(moduleDir, "morvane-web.js"), "utf8");
      const wasm = readFileSync(resolve(moduleDir, "morvane-web.wasm")).toString("base64");
      return `export const embedded = ${JSON.stringify({ js, wasm })};`;
    },
    buildStart() {
      for (const f of moduleFiles)
        if (!existsSync(resolve(moduleDir, f)))
          this.error(`${resolve(moduleDir, f)} is missing: build the web preset first (cmake --build --preset web)`);
    },
    generateBundle() {
      if (single || !emit) return;
      for (const f of moduleFiles)
        this.emitFile({ type: "asset", fileName: f, source: readFileSync(resolve(moduleDir, f)) });
    },
  };
}

export default defineConfig(({ mode }) => {
  const single = mode === "single";
  return {
    base: "./",
    plugins: [morvaneModule(single), ...(single ? [viteSingleFile()] : [])],
    worker: { format: "iife", plugins: () => [morvaneModule(single, false)] },
    build: {
      // Outside the sources: the build folder of the project, or where MR_WEB_OUT says.
      outDir: resolve(process.env.MR_WEB_OUT ?? resolve(__dirname, "../build/web-page"), single ? "single" : "static"),
      emptyOutDir: true,
      target: "es2022",
      chunkSizeWarningLimit: 4096,
      assetsInlineLimit: single ? 100_000_000 : 4096,
    },
  };
});
