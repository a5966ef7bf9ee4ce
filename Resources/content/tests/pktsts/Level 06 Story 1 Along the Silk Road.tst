1. What is the article mostly about?
   A. How China kept the making of silk a secret for many centuries
  *B. How trade routes linked distant lands and spread goods and ideas
   C. How Zhang Qian was captured on his mission to the west
   D. How caravans crossed the deserts and mountains of Asia
2. Why does the author say the Silk Road "was not a single road"?
   A. Only its eastern half was a real road
   B. It had many names in many languages
   C. It ran through deserts where no road could be built
  *D. It was a network of many land and sea routes
3. Who gave the routes the name "the Silk Road"?
   A. Emperor Wu of the Han dynasty
   B. Zhang Qian, after his return
  *C. A German geographer in 1877
   D. Marco Polo, in the book of his travels
4. Why did Emperor Wu send Zhang Qian to the west?
   A. To buy powerful horses from the western kingdoms
  *B. To find allies against raiding nomadic warriors
   C. To carry silk to the markets of Rome
   D. To learn the secret of making silk
5. Why does the article call Zhang Qian's information "just as valuable" as the allies he failed to find?
   A. He had learned the secret of the western horses
   B. He brought back silkworm eggs in a walking stick
   C. His capture made the nomads agree to a peace
  *D. His reports led China to open trade with the west
6. According to the well-known story, how did the secret of silk reach the Byzantine emperor?
   A. A Roman merchant bought silkworms at a market in Kashgar
  *B. Two monks hid silkworm eggs in hollow walking sticks
   C. Zhang Qian traded silkworm eggs for western horses
   D. Mongol traders carried the cocoons in their saddlebags
7. Why was silk so expensive by the time it reached Rome?
  *A. Its price rose each time it changed hands
   B. Roman law placed a heavy tax on silk
   C. Only a few merchants ever made the whole long trip
   D. Camels could carry only a little at once
8. What does the word "caravanserais" most likely mean as it is used in the article?
   A. Long lines of camels carrying goods across deserts
   B. Oasis cities that grew rich from the trade
  *C. Inns where travelers and their animals rested
   D. Markets where silk was sold to the Romans
9. What does the author suggest were the most important things that traveled the Silk Road?
  *A. Ideas and beliefs, which no camel could carry
   B. Silk and porcelain carried by relays of merchants
   C. Gold and silver paid to the merchants of Rome
   D. Bactrian camels that could survive heat and cold
10. Why did the overland Silk Road slowly decline?
   A. The Mongol Empire closed the routes to traders
   B. Silk was no longer valued in European markets
  *C. Sea routes became cheaper for moving goods
   D. The deserts grew too dangerous after the 1200s
