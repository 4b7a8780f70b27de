// A stand-in for the module while the real one is not built: answers the
// bridge's requests with a few fixed texts, so that the page can be laid
// out. It knows no rule of the program.
var createMorvane = async function () {
  const files = new Map();
  const FS = {
    mkdir() {}, writeFile(p, d) { files.set(p, d); }, readFile(p) { if (!files.has(p)) throw new Error("ENOENT"); return files.get(p); },
    readdir() { return []; }, unlink(p) { files.delete(p); }, stat() { return { mode: 0 }; }, isDir() { return false; },
  };
  const names = ["Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button8", "Button9", "Button10", "Button11", "Button13", "Button28", "Button29", "Button31", "Button54", "Button55", "Button56"];
  const view = {};
  const c = (n, p) => (view[n] = Object.assign({ caption: n, hint: "", showHint: true, visible: true, enabled: true }, p));
  for (const n of names) c(n, { caption: { Button1: "Suchen", Button13: "Hilfe", Button4: "Andere Datei auswählen", Button54: "Fehler" }[n] || n });
  for (const n of ["ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5"]) c(n, { items: ["Standard", "Alle", "Einheiten", "Horden", "Helden"], index: 0 });
  for (const n of ["ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10"]) c(n, { items: ["Objekt- und Spielname", "Objektname", "Spielname"], index: 0 });
  for (const n of ["ComboBox6", "ComboBox11"]) c(n, { items: ["Stance: Offensiv", "Stance: Normal", "Stance: Deffensiv"], index: 1 });
  for (const n of ["ComboBox1", "ComboBox12"]) c(n, { items: ["Level 1", "Level 2", "Level 3"], index: 0 });
  for (const n of ["Edit1", "Edit2", "Edit3", "Edit4"]) c(n, { text: "", selStart: 0, selLength: 0 });
  for (const n of ["ListBox1", "ListBox2", "ListBox3", "ListBox4"]) c(n, { lines: [], index: -1 });
  for (const n of ["CheckListBox1", "CheckListBox2"]) c(n, { items: [{ text: "Upgrades", checked: false, enabled: true }], scrollWidth: 0 });
  for (let i = 1; i <= 19; ++i) c("Memo" + i, { lines: [] });
  for (let i = 1; i <= 16; ++i) c("TabSheet" + i, { caption: ["Armor", "Weapon", "Fähigkeit", "CrushWeapon"][(i - 1) % 4] });
  for (let i = 1; i <= 6; ++i) c("PageControl" + i, { pageIndex: 0 });
  for (const n of ["CheckBox11", "CheckBox14", "CheckBox15", "CheckBox17", "RadioButton5", "RadioButton6"]) c(n, { checked: n === "RadioButton5", caption: { CheckBox11: "Horde", CheckBox15: "Horde", CheckBox14: "2 Einheiten anzeigen", CheckBox17: "Qyx", RadioButton5: "Deutsch", RadioButton6: "English" }[n] });
  for (let i = 1; i <= 12; ++i) c("Label" + i, { caption: { Label1: "Objectname der Einheit", Label2: "Objectname der Horde", Label7: "Fähigkeiten" }["Label" + i] || "" });
  c("ProgressBar1", { position: 0, max: 1000 });
  c("RadioGroup2", { caption: "Sprache" }); c("Panel1", {}); c("ScrollBox1", {}); c("ScrollBox2", {});
  for (const n of ["Panel1", "Memo11", "Memo12", "PageControl2", "PageControl6", "TabSheet10", "TabSheet12"]) view[n].visible = false;
  const units = ["Speerwerfer", "Speerträger", "Sturmreiter", "Steinwerfer", "Bogenschütze"];
  const answer = (r) => {
    if (r.op === "init" || r.op === "view") return { view: Object.assign({ full: true }, view) };
    if (r.op === "texts") return { language: "Deutsch", window: {}, help: "Hilfe.", controls: {} };
    if (r.op === "set") { for (const [n, p] of Object.entries(r.controls)) Object.assign(view[n] || {}, p); return {}; }
    if (r.op === "load") return { loaded: true, message: "Laden 0,01 s", problems: [], view: Object.assign({ full: true }, view) };
    if (r.op === "roster") {
      const rows = []; for (let i = 0; i < 2500; ++i) rows.push(["Obj" + i, "Einheit " + i, ["Einheit", "Horde", "Held"][i % 3], "Volk", 100 + i, i * 1.5, null]);
      return { columns: ["Objekt", "Name", "Kategorie", "Volk", "Kosten", "DPS", "Notiz"], rows, nameColumns: 4 };
    }
    if (r.op === "run") {
      const v = {};
      if (r.handler === "EditChange") { view.ListBox1.lines = units.filter((u) => u.toLowerCase().startsWith((view.Edit1.text || "").toLowerCase())); v.ListBox1 = view.ListBox1; }
      if (r.handler === "Button1Click" || r.handler === "ListBox1DblClick") {
        view.Memo1.lines = ["Speerwerfer", "", "Kosten:\t300", "Leben:\t200\t(+20)", "Rüstung Slash:\t50%", "Schaden Pierce:\t40\tRadius 0", "Angriffsdauer:\t1,2 s"];
        view.Memo2.lines = ["Level 2:", "Leben\t+10%", "Schaden\t+25%"];
        view.Memo3.lines = ["Slash\t50%", "Pierce\t100%", "Crush\t120%", "Magic\t80%"];
        view.Button15 = Object.assign({}, view.Button1, { caption: "Schildwall\n(umschalten)", top: 24, pressed: false });
        view.Button16 = Object.assign({}, view.Button1, { caption: "Sturmangriff", top: 84, pressed: true });
        Object.assign(v, { Memo1: view.Memo1, Memo2: view.Memo2, Memo3: view.Memo3, Button15: view.Button15, Button16: view.Button16 });
      }
      return { view: v, ask: null, messages: [], status: "done" };
    }
    return { error: "stub: " + r.op };
  };
  return { FS, cwrap: () => (s) => JSON.stringify(answer(JSON.parse(s))) };
};
