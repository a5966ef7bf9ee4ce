1. How is the story told?
   A. Through Gideon's diary, written over one school year
   B. Through Hattie's memories of her brother's first year
   C. Through a band director's notes on his new players
  *D. Through letters between Gideon and his great-aunt
2. Why was Gideon assigned the tuba instead of the trumpet?
   A. Mr. Haddad thought his lips were far better suited to a tuba
   B. His sister Hattie had filled in his registration form
  *C. He had agreed on his form to play any instrument needed
   D. The school could not afford to buy another trumpet
3. Why does Aunt Jo mention holding the measuring rod during her first summer as a surveyor?
  *A. To show she knows how it feels to be given the heavy, dull job
   B. To explain why she never learned to play an instrument
   C. To suggest that Gideon should become a surveyor himself
   D. To prove that surveying is harder work than playing music
4. What change in technique finally produced a good note from the tuba?
   A. Blowing a narrow, fast stream of air as trumpeters do
   B. Holding the tuba upright instead of across his lap
   C. Pressing his lips much harder against the mouthpiece
  *D. Letting a wide, slow, warm breath fall into the horn
5. What does the word "sustaining" most likely mean in the phrase "sustaining each note until I run out of breath"?
   A. Repeating it quickly
   B. Playing it softly
   C. Raising it higher
  *D. Holding it steadily
6. Why does Aunt Jo write about surveyors' benchmarks after the concert?
   A. She wants Gideon to visit one on his way to school
  *B. She sees his steady part as what others relied on
   C. She is describing her own job to fill up the letter
   D. She hopes Gideon will photograph one for her
7. What happened during the march at the winter concert?
   A. The tuba part was dropped, and the trumpets took it over
  *B. The band began to fall apart until Gideon held it
   C. Mr. Haddad stopped the band and started the march again
   D. The snare drum slowed down and the clarinets rushed ahead
8. What does Gideon mean by "from where they were sitting, nothing had" happened?
  *A. The audience could not tell the band nearly failed
   B. The audience had left before the march began
   C. The audience was seated too far away to hear him at all
   D. The audience did not like the march in any case
9. Why does Mr. Haddad most likely call Hattie's hearing nothing unusual "precisely the point"?
   A. He thinks Hattie was not really listening to the band
   B. He wants the audience to forget the march entirely
   C. He believes the tuba is too quiet to be heard at all
  *D. Holding a band together is meant to go unnoticed
10. Which statement best describes how Gideon changes over the course of the letters?
   A. He goes from loving the tuba to wishing for the trumpet
   B. He goes from shyness to wanting to play the melody solo
  *C. He goes from resenting the tuba to choosing to keep it
   D. He goes from trusting Mr. Haddad to doubting his advice
