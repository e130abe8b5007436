CQelTSTrigger
{
    tid = "39";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActTObjFriendly
            {
                flgs = "0";
                taid = "255";
            }
        }
    }
}
