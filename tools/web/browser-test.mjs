// The browser tests of the game's page, in headless Chromium at a phone's size with touch, the
// page served on 127.0.0.1: it boots and draws the street; a tap starts the level, a drag aims and
// holding fires until an enemy dies; a hidden page stops drawing and stores the saved data; a
// value committed to the saved data survives a reload. Pictures and figures go to the artifact
// folder. Usage: node browser-test.mjs PAGE_FOLDER ARTIFACT_FOLDER
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { Chromium, sleep } from "./chromium.mjs";
import { decodePng } from "./png.mjs";
import { serveFolder } from "./static-server.mjs";

const [pageFolder, artifacts] = process.argv.slice(2);
mkdirSync(artifacts, { recursive: true });
const kWidth = 540, kHeight = 960;
const figures = {};
let passed = 0, failed = 0;

async function test(name, body) {
  try {
    await body();
    ++passed;
    console.log(`ok   ${name}`);
  } catch (error) {
    ++failed;
    console.log(`FAIL ${name}: ${error.message}`);
  }
}

function expect(condition, what) {
  if (!condition) throw new Error(what);
}

async function openGame(browser, query) {
  const page = await browser.newPage();
  await page.send("Emulation.setDeviceMetricsOverride", { width: kWidth, height: kHeight, deviceScaleFactor: 1, mobile: true });
  await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });
  await page.send("Page.navigate", { url: `${baseUrl}/index.html${query}` });
  await waitForFrames(page);
  return page;
}

function waitForFrames(page) {
  return page.waitFor("typeof Module !== 'undefined' && Module.lumoRuntimeReady === true && Module._lumo_frames_presented() > 2",
                      90, "the game draws frames");
}

function touch(page, type, x, y) {
  return page.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y }] });
}

async function screenshot(page, name) {
  const { data } = await page.send("Page.captureScreenshot", { format: "png" });
  const bytes = Buffer.from(data, "base64");
  writeFileSync(join(artifacts, name), bytes);
  return decodePng(bytes);
}

// How much of the picture is drawn, and how varied it is: a page that draws nothing (or one
// colour) fails, the street with its buildings and road passes.
function pictureSummary(picture) {
  let drawn = 0, roadGrey = 0;
  const colours = new Set();
  for (let y = 0; y < picture.height; y += 2)
    for (let x = 0; x < picture.width; x += 2) {
      const [r, g, b] = picture.rgb(x, y);
      if (r + g + b > 30) ++drawn;
      // The road: a blue-tinted grey in the lower half.
      if (Math.abs(r - g) < 10 && b - g >= 4 && b - g < 30 && r > 90 && r < 190 && y > picture.height / 2) ++roadGrey;
      colours.add((r >> 3) * 1024 + (g >> 3) * 32 + (b >> 3));
    }
  const samples = Math.ceil(picture.width / 2) * Math.ceil(picture.height / 2);
  return { drawn: drawn / samples, road: roadGrey / samples, colours: colours.size };
}

function consoleErrors(page) {
  return page.console.filter((line) => line.startsWith("exception:") || line.startsWith("Lumo:"));
}

const server = await serveFolder(pageFolder, 0);
const baseUrl = `http://127.0.0.1:${server.address().port}`;
const browser = await Chromium.launch({ width: kWidth, height: kHeight });
try {
  await test("the page boots over the street, a first tap starts the sound and the level, holding fire kills", async () => {
    const page = await openGame(browser, "?trace&seed=11");
    figures.firstFrameMilliseconds = Math.round(await page.evaluate("Module._lumo_first_frame_ms()"));
    await sleep(1000);
    const summary = pictureSummary(await screenshot(page, "welcome.png"));
    expect(summary.drawn > 0.95, `only ${Math.round(summary.drawn * 100)}% of the canvas is drawn`);
    expect(summary.colours > 150, `only ${summary.colours} colours: no street`);
    expect(summary.road > 0.05, `the road's grey covers only ${Math.round(summary.road * 100)}% of the picture`);
    expect(consoleErrors(page).length === 0, `the page reported: ${consoleErrors(page).slice(0, 3).join(" | ")}`);

    // The browser holds the sound back until the first tap, which starts it.
    const audioState = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'";
    const audioBefore = await page.evaluate(audioState);
    expect(audioBefore === "suspended", `before any tap the sound is ${audioBefore}, not suspended`);

    // A tap starts the level; a drag aims and holding fires until an enemy falls. The player may
    // be shot first: the welcome screen comes back, and the next tap plays again.
    let kills = 0;
    for (let attempt = 0; attempt < 4 && kills === 0; ++attempt) {
      const seen = page.console.length;
      const since = () => page.console.slice(seen);
      await touch(page, "touchStart", kWidth / 2, kHeight * 0.6);
      await sleep(60);
      await touch(page, "touchEnd", kWidth / 2, kHeight * 0.6);
      const started = Date.now();
      while (!since().some((line) => /GameState: \w+ -> Playing/.test(line))) {
        expect(Date.now() - started < 10000, "the tap did not start the level");
        await sleep(100);
      }
      const audioAfter = await page.evaluate(audioState);
      expect(audioAfter === "running", `after the tap the sound is ${audioAfter}, not running`);
      await sleep(800);
      await touch(page, "touchStart", kWidth / 2, kHeight * 0.6);
      for (let step = 0; step < 400 && kills === 0; ++step) {
        if (since().some((line) => /GameState: \w+ -> Idle/.test(line))) break;
        const x = kWidth * (0.5 + 0.25 * Math.sin(step / 9));
        const y = kHeight * (0.5 + 0.1 * Math.sin(step / 23));
        await touch(page, "touchMove", x, y);
        await sleep(40);
        kills = await page.evaluate("Module._lumo_enemies_killed()");
      }
      await touch(page, "touchEnd", kWidth / 2, kHeight * 0.6);
      // The welcome screen comes back after a short pause.
      if (kills === 0) await sleep(1500);
    }
    if (kills === 0) {
      await screenshot(page, "no-kill.png");
      console.log(page.console.slice(-25).join("\n"));
    }
    expect(kills > 0, "holding and dragging killed no enemy in four tries");
    expect(page.console.some((line) => /^trace .* death /.test(line)), "the trace shows no death");
    await sleep(700);
    const playing = pictureSummary(await screenshot(page, "play.png"));
    expect(playing.drawn > 0.95 && playing.colours > 150, "the level is not drawn");
    expect(consoleErrors(page).length === 0, `the page reported: ${consoleErrors(page).slice(0, 3).join(" | ")}`);
    await page.close();
  });

  await test("a hidden page stops drawing and stores the saved data", async () => {
    const page = await openGame(browser, "");
    const flushes = await page.evaluate("Module._lumo_saved_data_flushes()");
    await page.evaluate(`(() => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
      document.dispatchEvent(new Event("visibilitychange"));
      return true; })()`);
    await page.waitFor(`Module._lumo_saved_data_flushes() > ${flushes}`, 10, "the saved data is stored when hidden");
    const frames = await page.evaluate("Module._lumo_frames_presented()");
    await sleep(1000);
    const later = await page.evaluate("Module._lumo_frames_presented()");
    expect(later <= frames + 1, `${later - frames} frames were drawn while hidden`);
    await page.evaluate(`(() => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => false });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "visible" });
      document.dispatchEvent(new Event("visibilitychange"));
      return true; })()`);
    await page.waitFor(`Module._lumo_frames_presented() > ${later + 10}`, 10, "the game draws again once shown");
    await page.close();
  });

  await test("a committed value survives a reload", async () => {
    const page = await openGame(browser, "");
    const stamp = `stamp-${Date.now()}`;
    expect(await page.evaluate(`Module.ccall("lumo_prefs_set", "number", ["string", "string"], ["WebTest.Stamp", "${stamp}"])`) === 1,
           "the value could not be set");
    const flushes = await page.evaluate("Module._lumo_saved_data_flushes()");
    await page.evaluate("Module._lumo_commit_saved_data(), true");
    await page.waitFor(`Module._lumo_saved_data_flushes() > ${flushes}`, 10, "the saved data is stored");
    await page.send("Page.reload", { ignoreCache: true });
    await sleep(300);
    await waitForFrames(page);
    const read = await page.evaluate(`Module.ccall("lumo_prefs_get", "string", ["string"], ["WebTest.Stamp"])`);
    expect(read === stamp, `read back "${read}" instead of "${stamp}"`);
    await page.close();
  });
  await test("HTTP goes through the browser's fetch with the desktop's answers", async () => {
    const page = await openGame(browser, "");
    const get = async (url, maxBytes) => {
      await page.evaluate(`Module.ccall("lumo_http_get", null, ["string", "number"], ["${url}", ${maxBytes}]), true`);
      await page.waitFor(`JSON.parse(Module.ccall("lumo_http_state", "string", [], [])).done`, 20, `the request for ${url} ends`);
      return JSON.parse(await page.evaluate(`Module.ccall("lumo_http_state", "string", [], [])`));
    };
    const pageBytes = readFileSync(join(pageFolder, "index.html")).length;
    const cases = [
      [`${baseUrl}/index.html`, 1 << 20, { error: "none", status: 200, bytes: pageBytes }],
      [`${baseUrl}/no-such-file`, 1 << 20, { error: "status", status: 404, bytes: 0 }],
      [`${baseUrl}/index.html`, 100, { error: "too large", status: 200, bytes: 0 }],
      ["file:///etc/passwd", 1 << 20, { error: "refused", status: 0, bytes: 0 }],
      // Nothing listens on port 9 of the loopback address.
      ["http://127.0.0.1:9/", 1 << 20, { error: "connect", status: 0, bytes: 0 }],
    ];
    for (const [url, maxBytes, expected] of cases) {
      const answer = await get(url, maxBytes);
      for (const key of Object.keys(expected))
        expect(answer[key] === expected[key], `${url}: ${key} is ${answer[key]}, expected ${expected[key]}`);
    }
    await page.close();
  });
  await test("videos play through the browser's video element", async () => {
    const page = await openGame(browser, "");
    const state = () => page.evaluate(`JSON.parse(Module.ccall("lumo_video_probe_state", "string", [], []))`);
    await page.evaluate(`Module.ccall("lumo_video_probe", null, ["string"], ["/assets/video/Promo.mp4"]), true`);
    const started = Date.now();
    let seen = await state();
    while (seen.pictures < 3 && Date.now() - started < 15000) {
      await sleep(100);
      seen = await state();
    }
    expect(seen.pictures >= 3, `only ${seen.pictures} pictures in 15 s (status ${seen.status}: ${seen.problem})`);
    expect(seen.width > 0 && seen.height > 0 && seen.mean > 5, `the pictures are empty: ${JSON.stringify(seen)}`);
    await page.evaluate(`Module.ccall("lumo_video_probe", null, ["string"], ["/assets/config/GameConfig.json"]), true`);
    await page.waitFor(`JSON.parse(Module.ccall("lumo_video_probe_state", "string", [], [])).status === 3`, 10,
                       "a file that is no video fails");
    await page.close();
  });
} finally {
  await browser.close();
  server.close();
}

// What a player downloads: the page, its script, the WebAssembly and the assets, gzipped.
let download = 0;
for (const file of ["index.html", "index.js", "index.wasm", "index.data"]) {
  const bytes = gzipSync(readFileSync(join(pageFolder, file)), { level: 9 }).length;
  figures[`gzip ${file}`] = bytes;
  download += bytes;
}
figures.downloadGzipBytes = download;
writeFileSync(join(artifacts, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
console.log(`first frame after ${figures.firstFrameMilliseconds} ms; download ${(download / 1e6).toFixed(2)} MB gzipped`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
