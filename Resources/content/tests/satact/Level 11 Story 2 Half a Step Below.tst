1. Which statement best describes the passage?
   A. An apprentice asks her employer in a letter for permission to raise a piano's pitch
   B. An old man writes to a piano shop to complain about a tuning done by an apprentice
  *C. An apprentice explains in a letter why she left an old piano below standard pitch
   D. A tuner describes her first lesson in setting the temperament of a grand piano
2. Why did Tamsin write to Mr. Sato before he returned?
   A. She needed his permission before she could finish the job
   B. She had to report that she had broken several of the strings
   C. She had missed an appointment and needed to explain why
  *D. She wanted him to hear her account before he saw the invoice
3. Why did Mr. Whitcombe call the shop after eleven years?
  *A. His granddaughter, who takes lessons, was coming to stay
   B. He wanted to sell the old piano now that his wife had died
   C. He had decided to take up piano lessons himself after retiring
   D. A neighbor had complained that the old piano sounded sour
4. What does the word "sullen" most likely mean as it is used to describe the sound Tamsin heard?
   A. Sharp and piercing
  *B. Dull and gloomy
   C. Loud and angry
   D. Faint and distant
5. What reason does Tamsin give Mr. Sato for not raising the piano to concert pitch?
   A. Mr. Whitcombe would not pay for more than a single visit to the house
   B. She had not brought the tools needed for a pitch raise
  *C. The added tension might break strings that looked corroded
   D. The frame of the old piano had already begun to crack
6. What did Mr. Whitcombe suspect about the piano's low pitch?
   A. His wife had never noticed that it had gone out of tune
   B. The damp in the house had slowly loosened every string
   C. An earlier tuner had set it low to protect the strings
  *D. His wife had let it drift to suit her low singing voice
7. What happened when Tamsin played a folk song after the tuning?
   A. Mr. Whitcombe asked her to stop because it made him sad
  *B. Mr. Whitcombe began to sing along, a little behind the tune
   C. Mr. Whitcombe played the melody while she added chords
   D. Mr. Whitcombe said that the piano still sounded too low
8. What does Tamsin offer to do if Mr. Sato disagrees with her decision?
   A. Refund the fee to Mr. Whitcombe out of her own weekly wages
   B. Ask another tuner from the shop to redo the whole job
  *C. Return on her own time and raise the pitch in stages
   D. Write to Sylvie's teacher to explain the piano's pitch
9. What can the reader infer from the postscript of the letter?
  *A. Her feelings about the visit, more than the strings, decided the matter
   B. She has discovered that the strings were far worse than she thought
   C. She plans to return to Wexley Lane to test the strings with a hammer
   D. She now believes that the shop's instructions about pitch are wrong
10. Which statement best describes the tone of Tamsin's letter?
   A. Angry and defiant toward all of the shop's instructions
   B. Cheerful and careless about the risk she has taken
   C. Fearful and apologetic, pleading to keep her job
  *D. Respectful and careful, yet uneasy about her choice
