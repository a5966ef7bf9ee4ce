1. What happened to the carousel on the fourth of March?
   A. A gear broke loose and injured one of the seven-year-old riders
  *B. It stopped turning during a birthday party and then fell silent
   C. The band organ failed, though the platform kept on turning
   D. The city closed it after an inspector found it unsafe to ride
2. According to the speaker, what took up much of the Subcommittee's fourth and fifth meetings?
   A. A report from Mr. Oldfield on the cost of a full restoration
   B. A letter to the company that had built the carousel in 1912
   C. A question from Miss Mendez about the carousel's drive gear
  *D. A debate over the color of paint for the new ticket booth
3. What did the consultant from the city tell the Society?
  *A. A restoration would take eighteen months and forty thousand dollars
   B. The carousel could be fixed in a weekend with a lathe and new bushings
   C. The company that built the carousel could still supply the parts
   D. The drive gear was sound, and the real fault lay in the band organ
4. Judging by the details the speaker reports, who most likely repaired the carousel?
   A. Mr. Percival Lang and the Subcommittee on Mechanical Matters
   B. Mr. Oldfield, the consultant the Society had hired from the city
  *C. Opal Mendez, working in the carousel house with her uncle's help
   D. Workers sent by the state arts council in answer to his letter
5. What does the word "tabled" most likely mean as it is used in the speech?
   A. Answered at length in a written report
   B. Approved at once by a show of hands
   C. Read aloud and entered in the minutes
  *D. Set aside to be discussed at a later time
6. What can the reader infer about the irregularities the treasurer reported?
   A. They showed that someone had been stealing from the Society's funds
  *B. They were traces of repair work done quietly in the carousel house
   C. They were errors in the bills that the Subcommittee would correct
   D. They were signs that vandals had broken into the closed building
7. Which statement best describes the speaker?
  *A. He is pompous and fails to see who actually did the work
   B. He is modest and gives the credit to others in the town
   C. He is bitter that a teenager solved the problem before him
   D. He is worried that the carousel will soon break down again
8. What does the speaker propose as a permanent record of the restoration?
   A. A bronze plaque naming Opal Mendez and her uncle beside the booth
   B. A free ride for every member of the Society on each Founders' Day
  *C. A bronze plaque naming the Subcommittee members and meeting dates
   D. A new olive ticket booth named in honor of the secretary, Mr. Lang
9. Why was Opal most likely in tears as she rode the brass-pole lion?
   A. The dust of the carousel house had irritated her eyes
   B. She had cut her hands badly while using the lathe
   C. She was upset that the Subcommittee would take the credit
  *D. She was moved to see the carousel she fixed turn again
10. What does the phrase "in due course" suggest about Opal's application for membership?
   A. It will be approved at once in honor of her hard work
   B. It has already been turned down by the membership committee
  *C. It will wait until after the plaque, despite all she has done
   D. It will be considered only after she turns eighteen next year
