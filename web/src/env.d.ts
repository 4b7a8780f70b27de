declare module "virtual:morvane-module" {
  // The module's code and its binary (base64) when the page is one file.
  export const embedded: { js: string; wasm: string } | null;
}
