// Messages between the page and the worker that runs the module.

export type Json = any; // eslint-disable-line @typescript-eslint/no-explicit-any

// Page to worker.
export type ToWorker =
  | { kind: "start"; base: string; files: Record<string, string> } // where the module lies; base64 contents of the program's own files
  | { kind: "call"; id: number; request: Json }
  | { kind: "load"; id: number; main: File; english: File | null }
  | { kind: "read"; id: number; path: string }; // a text file of the module's own files, or null

// Worker to page.
export type FromWorker =
  | { kind: "ready"; ms: number }
  | { kind: "failed"; text: string }
  | { kind: "answer"; id: number; answer: Json; ms?: number } // ms: the module's time for a call
  | { kind: "progress"; position: number; max: number }
  | { kind: "files"; files: Record<string, string> }
  | { kind: "module"; module: WebAssembly.Module; js: string | null } // the compiled module; its script when the page carries it
  | { kind: "finder"; lists: string | null }; // the finder's lists as the module's "finderLists" answer (JSON text); null: they stay
