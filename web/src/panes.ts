// A pane: one child element per line; a line's tab-separated values stand
// in columns that line up over the whole pane. The program writes for tab
// stops (a short label takes two tabs where a long one takes one), so a
// run of tabs is one step to the next column. The tabs stay in the text,
// at the end of their cell, so that a line's text is the line as written.

export function renderPane(el: HTMLElement, lines: string[]): void {
  const cells = lines.map((l) => l.match(/[^\t]*\t+|[^\t]+$/g) ?? [""]);
  const columns = Math.max(1, ...cells.map((c) => c.length));
  el.style.setProperty("--columns", String(columns));
  const frag = document.createDocumentFragment();
  for (const parts of cells) {
    const line = document.createElement("div");
    line.className = "line";
    parts.forEach((text, i) => {
      const cell = document.createElement("span");
      cell.textContent = text;
      // The last value of a line takes the columns the line does not fill.
      if (i === parts.length - 1 && parts.length < columns) cell.style.gridColumn = `${i + 1} / -1`;
      line.append(cell);
    });
    frag.append(line);
  }
  el.replaceChildren(frag);
}
