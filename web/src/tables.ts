// A sortable table of rows (the roster, against all) and the downloads.

export type Cell = string | number | null;

export class SortTable {
  columns: string[] = []; // the machine names, for the downloads
  heads: string[] = []; // what the player reads above each column
  rows: Cell[][] = [];
  ids: number[] = []; // the row index the module knows, per row
  sortColumn = -1;
  descending = false;
  onRowClick: ((id: number, e: MouseEvent) => void) | null = null;
  private order: number[] = [];

  constructor(private table: HTMLTableElement) {
    let queued = false;
    table.parentElement!.addEventListener("scroll", () => {
      if (queued) return;
      queued = true;
      requestAnimationFrame(() => {
        queued = false;
        this.renderWindow();
      });
    });
    table.addEventListener("click", (e) => {
      const target = e.target as HTMLElement;
      const th = target.closest("thead th") as HTMLElement | null;
      if (th) {
        this.sortBy(Number(th.dataset.column));
        return;
      }
      const tr = target.closest("tbody tr") as HTMLElement | null;
      if (tr && this.onRowClick) this.onRowClick(Number(tr.dataset.id), e);
    });
    table.addEventListener("keydown", (e) => {
      const th = (e.target as HTMLElement).closest("thead th") as HTMLElement | null;
      if (th && (e.key === "Enter" || e.key === " ")) {
        e.preventDefault();
        this.sortBy(Number(th.dataset.column));
      }
    });
  }

  set(columns: string[], rows: Cell[][], ids?: number[], heads?: string[]): void {
    if (columns.join("\u0001") !== this.columns.join("\u0001")) this.sortColumn = -1;
    this.columns = columns;
    this.heads = heads ?? columns;
    this.rows = rows;
    this.ids = ids ?? rows.map((_, i) => i);
    this.render();
  }

  sortBy(column: number): void {
    if (this.sortColumn === column) this.descending = !this.descending;
    else {
      this.sortColumn = column;
      // Numbers start with the largest, texts with A.
      this.descending = this.rows.some((r) => typeof r[column] === "number");
    }
    this.render();
  }

  // The columns and the rows as shown: filtered and sorted.
  shown(): { columns: string[]; rows: Cell[][] } {
    return { columns: this.columns, rows: this.order.map((i) => this.rows[i]) };
  }

  private rowHeight = 21;
  private first = -1;
  private last = -1;
  private numeric: boolean[] = [];

  private render(): void {
    const order = this.rows.map((_, i) => i);
    const c = this.sortColumn;
    if (c >= 0) {
      const dir = this.descending ? -1 : 1;
      const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: "base" });
      order.sort((a, b) => {
        const x = this.rows[a][c],
          y = this.rows[b][c];
        // Empty cells last in either direction.
        if (x === null || x === "") return y === null || y === "" ? a - b : 1;
        if (y === null || y === "") return -1;
        const r = typeof x === "number" && typeof y === "number" ? x - y : collator.compare(String(x), String(y));
        return r * dir || a - b;
      });
    }
    this.order = order;
    this.numeric = this.columns.map((_, i) => this.rows.some((r) => typeof r[i] === "number"));
    const head = this.heads
      .map((name, i) => {
        const sort = i === c ? (this.descending ? "descending" : "ascending") : "none";
        const machine = this.columns[i] !== name ? ` data-name="${esc(this.columns[i])}" title="${esc(this.columns[i])}"` : "";
        return `<th scope="col" tabindex="0" data-column="${i}" aria-sort="${sort}"${machine}${this.numeric[i] ? ' class="num"' : ""}>${esc(name)}</th>`;
      })
      .join("");
    this.table.innerHTML = `<thead><tr>${head}</tr></thead><tbody></tbody>`;
    this.table.dataset.rows = String(order.length);
    this.first = this.last = -1;
    this.renderWindow();
  }

  // Only the rows in sight and a margin around them are in the page; two
  // spacer rows stand for the rest, so that the scroll bar is the whole
  // table's and thousands of rows appear at once.
  renderWindow(): void {
    const box = this.table.parentElement!;
    const tbody = this.table.tBodies[0];
    if (!tbody) return;
    const top = Math.max(0, box.scrollTop - this.table.tHead!.offsetHeight);
    const sight = Math.max(box.clientHeight, 400);
    const margin = 40;
    const first = Math.max(0, Math.floor(top / this.rowHeight) - margin);
    const last = Math.min(this.order.length, Math.ceil((top + sight) / this.rowHeight) + margin);
    if (first === this.first && last === this.last) return;
    this.first = first;
    this.last = last;
    const parts: string[] = [];
    const spacer = (n: number) => (n > 0 ? `<tr class="spacer" aria-hidden="true" style="height:${n * this.rowHeight}px"></tr>` : "");
    parts.push(spacer(first));
    for (let k = first; k < last; ++k) {
      const i = this.order[k];
      const r = this.rows[i];
      let tr = `<tr data-id="${this.ids[i]}">`;
      for (let j = 0; j < r.length; ++j) {
        const v = r[j];
        tr += typeof v === "number" ? `<td class="num">${v}</td>` : `<td>${v === null ? "" : esc(String(v))}</td>`;
      }
      parts.push(tr + "</tr>");
    }
    parts.push(spacer(this.order.length - last));
    tbody.innerHTML = parts.join("");
    const row = tbody.querySelector<HTMLElement>("tr:not(.spacer)");
    if (row && row.offsetHeight > 0 && row.offsetHeight !== this.rowHeight) {
      // The rows are as high as the font makes them: place again by that.
      this.rowHeight = row.offsetHeight;
      this.first = this.last = -1;
      this.renderWindow();
    }
  }
}

const esc = (s: string) => s.replace(/[&<>"]/g, (ch) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[ch]!);

// CSV as spreadsheets read it: a comma between cells, quotes where a cell
// needs them, and a text that a spreadsheet would take for a formula made
// plain by a leading apostrophe.
export function csvOf(columns: string[], rows: Cell[][]): string {
  const cell = (v: Cell) => {
    if (v === null) return "";
    if (typeof v === "number") return String(v);
    let s = v;
    if (/^[=+\-@\t\r]/.test(s)) s = "'" + s;
    return /[",\r\n]/.test(s) ? `"${s.replace(/"/g, '""')}"` : s;
  };
  return [columns, ...rows].map((r) => r.map(cell).join(",")).join("\r\n") + "\r\n";
}

export function download(name: string, content: string | Uint8Array, type: string): void {
  const url = URL.createObjectURL(new Blob([content as BlobPart], { type }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}
