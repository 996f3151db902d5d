import { createRequire } from 'module';
import { readFileSync } from 'fs';
const { Chess } = createRequire('/work/hperf/games/chess/testing/chessjs/package.json')('chess.js');
for (const line of readFileSync(0, 'utf8').trim().split('\n')) {
  const game = new Chess();
  const san = line.split(' ').map(m => game.move({from: m.slice(0, 2), to: m.slice(2, 4), promotion: m[4]}).san);
  console.log(san.join(' '));
}
