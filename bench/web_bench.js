// The browser edition's figures, in headless Chromium from Debian's packages:
//   the site folder's size, whole and gzipped file by file (as a server sends it), and a page's;
//   from opening index.html from disk to the module compiled and the boxes usable, in an English
//   browser and in a German one (index.html moving on to index.de.html);
//   a click on a button to the boxes updated;
//   Solve and SolveMine in WebAssembly, per run, beside the native build's own benchmark.
//   node bench/web_bench.js <site folder> [native velnor_calc_bench]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { execFileSync } = require('node:child_process');
const { chromium } = require(path.join(__dirname, '../tests/web/node_modules/playwright-core'));

const site = path.resolve(process.argv[2] || 'build-web/site');
const nativeBench = process.argv[3];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
  // Files' size, whole and gzipped file by file, as a server sends them.
  const sizeOf = (files) => files.map((file) => fs.readFileSync(path.join(site, file)))
    .reduce(([whole, packed], bytes) =>
      [whole + bytes.length, packed + zlib.gzipSync(bytes, { level: 9 }).length], [0, 0]);
  // The whole folder; what a browser loads: its language's page, whole in one file; and, for a
  // reader of another language who opens index.html over the network, the English page on the way.
  const pages = fs.readdirSync(site).filter((file) => /^index(\..+)?\.html$/.test(file));
  const largest = pages.map((file) => [file, sizeOf([file])]).sort((a, b) => b[1][0] - a[1][0])[0];
  for (const [what, [whole, packed]] of [
    ['site folder', sizeOf(fs.readdirSync(site))],
    [`the largest page (${largest[0]})`, largest[1]],
    ['index.html, then index.de.html', sizeOf(['index.html', 'index.de.html'])],
  ]) {
    console.log(`${what}: ${(whole / 1024).toFixed(1)} KiB, ${(packed / 1024).toFixed(1)} KiB gzipped`);
  }

  const args = ['--disable-background-networking', '--disable-component-update', '--no-first-run',
    '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
  const url = `file://${path.join(site, 'index.html')}`;

  // Opening from disk, beside a floor: a page with one deferred script that marks itself ready.
  const floor = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'velnor-floor-'));
  fs.writeFileSync(path.join(floor, 'index.html'),
    '<!DOCTYPE html><html><head><script src="ready.js" defer></script></head><body></body></html>');
  fs.writeFileSync(path.join(floor, 'ready.js'),
    "document.documentElement.dataset.ready = 'true'; performance.mark('velnor-ready');");
  // The two in turn, so that whatever else the machine does falls on both alike; the first
  // opening of each, which also warms the browser's caches, is not counted.
  // Timed from the moment the page is asked for, so that a German browser's move from index.html
  // to index.de.html counts.
  const english = await browser.newContext({ locale: 'en-US' });
  const german = await browser.newContext({ locale: 'de-DE' });
  const opened = {
    'the page': [english, url],
    'the page in German': [german, url],
    'the floor': [english, `file://${floor}/index.html`],
  };
  const ready = Object.fromEntries(Object.keys(opened).map((name) => [name, []]));
  for (let i = 0; i <= 21; i += 1) {
    for (const [name, [context, address]] of Object.entries(opened)) {
      const page = await context.newPage();
      const asked = Date.now();
      await page.goto(address);
      await page.waitForSelector('html[data-ready]');
      const at = await page.evaluate(
        () => performance.timeOrigin + performance.getEntriesByName('velnor-ready')[0].startTime);
      if (i > 0) ready[name].push(at - asked);
      await page.close();
    }
  }
  for (const [name, times] of Object.entries(ready)) {
    console.log(`${name} ready after opening from disk: ${median(times).toFixed(1)} ms (median of 21)`);
  }
  fs.rmSync(floor, { recursive: true });

  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  // Clicks in batches, since a page's clock is coarse: the median batch's time per click.
  const clicks = await page.evaluate(() => {
    const perClick = {};
    for (const id of ['Solve', 'SolveMine']) {
      const button = document.getElementById(id);
      const batches = [];
      for (let batch = 0; batch < 21; batch += 1) {
        const start = performance.now();
        for (let i = 0; i < 200; i += 1) {
          button.click();
        }
        batches.push((performance.now() - start) / 200);
      }
      perClick[id] = batches.sort((a, b) => a - b)[10] * 1000;
    }
    return perClick;
  });
  for (const [id, microseconds] of Object.entries(clicks)) {
    console.log(`a click on ${id} to the boxes updated: ${microseconds.toFixed(1)} µs (median batch)`);
  }

  // The calculations alone, on a module of their own with the initial texts, as natively.
  const calculations = await page.evaluate(async () => {
    const module = await VelnorModule();
    // The seven boxes' texts in the module's heap, one a line, as the page hands them over.
    const lines = ['3', '50', '300', '18', '300', '', ''].join('\n');
    const size = module.lengthBytesUTF8(lines);
    const at = module._malloc(size + 1);
    module.stringToUTF8(lines, at, size + 1);
    const dot = '.'.charCodeAt(0);
    const perRun = {};
    for (const [name, command] of [['Solve', 0], ['SolveMine', 1]]) {
      const batches = [];
      for (let batch = 0; batch < 21; batch += 1) {
        const start = performance.now();
        for (let i = 0; i < 20000; i += 1) {
          module._velnor_run(command, dot, at, size);
        }
        batches.push(((performance.now() - start) / 20000) * 1e6);
      }
      perRun[name] = batches.sort((a, b) => a - b)[10];
    }
    return perRun;
  });
  await browser.close();

  let native = {};
  if (nativeBench) {
    const out = path.join(require('node:os').tmpdir(), `velnor-bench-${process.pid}.json`);
    execFileSync(nativeBench, ['--benchmark_filter=^(Solve|SolveMine)/initial$',
      `--benchmark_out=${out}`, '--benchmark_out_format=json', '--benchmark_repetitions=5',
      '--benchmark_report_aggregates_only=true'], { stdio: 'ignore' });
    const report = JSON.parse(fs.readFileSync(out, 'utf8'));
    fs.rmSync(out);
    for (const entry of report.benchmarks.filter((b) => b.aggregate_name === 'median')) {
      native[entry.run_name.split('/')[0]] = entry.real_time;
    }
  }
  for (const [name, nanoseconds] of Object.entries(calculations)) {
    const ratio = native[name] ? `, native ${native[name].toFixed(0)} ns, ratio ${(nanoseconds / native[name]).toFixed(2)}` : '';
    console.log(`${name} in WebAssembly, initial texts: ${nanoseconds.toFixed(0)} ns per run${ratio}`);
  }
})();
