// Headless Chromium driven over its DevTools protocol through a pipe (--remote-debugging-pipe):
// no port, no extra package; messages are JSON, each ended by a NUL byte. The browser tests use it.
//
//   const browser = await Chromium.launch(folder);
//   const page = await browser.newPage();
//   await page.send("Page.navigate", { url });
import { spawn } from "node:child_process";
import { accessSync, constants, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";

// Chromium on PATH, or the program LUMO_CHROMIUM names.
function chromiumProgram() {
  if (process.env.LUMO_CHROMIUM) return process.env.LUMO_CHROMIUM;
  for (const folder of (process.env.PATH ?? "").split(delimiter)) {
    const candidate = join(folder, "chromium");
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {}
  }
  throw new Error("chromium is not on PATH (tools/web.sh installs Debian's; LUMO_CHROMIUM names another)");
}

class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.console = [];
  }
  async close() {
    await this.browser.send("Target.closeTarget", { targetId: this.targetId });
    this.browser.pages.delete(this.sessionId);
  }
  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }
  // The value of a JavaScript expression in the page (promises awaited).
  async evaluate(expression) {
    const answer = await this.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (answer.exceptionDetails) throw new Error(`${expression}: ${answer.exceptionDetails.exception?.description ?? answer.exceptionDetails.text}`);
    return answer.result.value;
  }
  // Polls the expression until it is true; fails after the time limit with the last value.
  async waitFor(expression, seconds, what) {
    const end = Date.now() + seconds * 1000;
    let value;
    while (Date.now() < end) {
      try {
        value = await this.evaluate(expression);
      } catch (error) {
        value = String(error);
      }
      if (value === true || (value && typeof value !== "string")) return value;
      await sleep(100);
    }
    throw new Error(`${what ?? expression}: not so after ${seconds} s (last value ${JSON.stringify(value)})`);
  }
}

export class Chromium {
  static async launch({ width, height }) {
    const profile = mkdtempSync(join(tmpdir(), "lumo-chromium-"));
    const args = [
      "--headless=new", "--remote-debugging-pipe", `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
      // The machine's network is closed: nothing may try to reach outside.
      "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--disable-quic", "--disable-default-apps",
      // WebGL2 without a GPU: SwiftShader, the software rasteriser Chromium ships.
      "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      // Sound needs no device and no gesture here; the page still waits for its first tap.
      "--mute-audio",
      "about:blank",
    ];
    // Chromium refuses to start as root with its sandbox on.
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    const child = spawn(chromiumProgram(), args, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const browser = new Chromium(child, profile);
    await browser.send("Target.setDiscoverTargets", { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.pages = new Map();
    this.stderr = "";
    child.stderr.on("data", (chunk) => (this.stderr = (this.stderr + chunk).slice(-4000)));
    let buffered = Buffer.alloc(0);
    child.stdio[4].on("data", (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      for (let end = buffered.indexOf(0); end >= 0; end = buffered.indexOf(0)) {
        this.receive(JSON.parse(buffered.subarray(0, end).toString("utf8")));
        buffered = buffered.subarray(end + 1);
      }
    });
    child.on("exit", (code) => {
      for (const { reject } of this.waiting.values()) reject(new Error(`chromium ended (${code}): ${this.stderr}`));
      this.waiting.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiter = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) waiter?.reject(new Error(`${waiter.method}: ${message.error.message}`));
      else waiter?.resolve(message.result);
      return;
    }
    const page = this.pages.get(message.sessionId);
    if (page && message.method === "Runtime.consoleAPICalled")
      page.console.push(message.params.args.map((arg) => arg.value ?? arg.description ?? "").join(" "));
    if (page && message.method === "Runtime.exceptionThrown")
      page.console.push(`exception: ${message.params.exceptionDetails.exception?.description ?? message.params.exceptionDetails.text}`);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) });
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.child.stdio[3].write(message + "\0");
    });
  }

  async newPage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    this.pages.set(sessionId, page);
    await page.send("Runtime.enable");
    await page.send("Page.enable");
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send("Browser.close"), sleep(3000)]);
    } catch {}
    if (this.child.exitCode === null) {
      const ended = new Promise((resolve) => this.child.once("exit", resolve));
      this.child.kill("SIGKILL");
      await ended;
    }
    // Chromium's helper processes may still be writing into the profile for a moment.
    for (let attempt = 0; ; ++attempt) {
      try {
        rmSync(this.profile, { recursive: true, force: true });
        return;
      } catch (error) {
        if (attempt === 20) throw error;
        await sleep(250);
      }
    }
  }
}

export function sleep(milliseconds) {
  return new Promise((resolve) => setTimeout(resolve, milliseconds));
}
