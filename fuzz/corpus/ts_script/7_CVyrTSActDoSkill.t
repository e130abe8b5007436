CQelTSTrigger
{
    tid = "7";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActDoSkill
            {
                idx = "-1";
                taid = "255";
            }
        }
    }
}
