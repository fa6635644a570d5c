// Serves the built page on 127.0.0.1 and prints its address: node serve.mjs FOLDER PORT
import { serveFolder } from "./static-server.mjs";

const [folder, port] = process.argv.slice(2);
const server = await serveFolder(folder, Number(port));
console.log(`Lumo is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
console.log("In Chromium's developer tools, the device toolbar plays it at a phone's size with touch.");
