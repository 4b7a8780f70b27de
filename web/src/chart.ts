// The fight chart: health left of each side over the fight, and the
// members beside it, from the curve the module computed.
import uPlot from "uplot";
import "uplot/dist/uPlot.min.css";

let plot: uPlot | null = null;

export function drawFight(box: HTMLElement, matchup: any, t: (k: string) => string): void {
  plot?.destroy();
  plot = null;
  box.replaceChildren();
  const curve: { time: number; health: number[]; members: number[] }[] = matchup?.curve ?? [];
  box.hidden = curve.length === 0;
  if (!curve.length) return;
  const names: string[] = matchup.names ?? matchup.sides ?? ["1", "2"];
  const time = curve.map((p) => p.time);
  if (time.length === 1) time.push(Math.max(1, time[0]));
  const at = (side: number, key: "health" | "members") => {
    const s = curve.map((p) => p[key][side]);
    if (s.length === 1) s.push(s[0]);
    return s;
  };
  const colors = ["#2e408c", "#aa3c28"];
  const width = Math.max(320, Math.min(box.parentElement!.clientWidth - 24, 900));
  plot = new uPlot(
    {
      width,
      height: 260,
      scales: { x: { time: false }, m: { range: (_u, _a, b) => [0, Math.max(1, b)] } },
      axes: [
        { label: t("WebZeit") },
        { label: t("WebLeben"), size: 60 },
        { label: t("WebMitglieder"), scale: "m", side: 1, grid: { show: false } },
      ],
      series: [
        {},
        { label: names[0], stroke: colors[0], width: 2 },
        { label: names[1], stroke: colors[1], width: 2 },
        { label: `${names[0]} (${t("WebMitglieder")})`, stroke: colors[0], dash: [6, 4], scale: "m", paths: uPlot.paths.stepped!({ align: 1 }) },
        { label: `${names[1]} (${t("WebMitglieder")})`, stroke: colors[1], dash: [6, 4], scale: "m", paths: uPlot.paths.stepped!({ align: 1 }) },
      ],
    },
    [time, at(0, "health"), at(1, "health"), at(0, "members"), at(1, "members")],
    box,
  );
}
